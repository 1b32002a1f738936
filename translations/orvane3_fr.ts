<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CoreMessages</name>
    <message>
        <location filename="../src/session/session_creation.h" line="18"/>
        <source>Invalid filename.</source>
        <translation>Nom de fichier non valide.</translation>
    </message>
    <message>
        <location filename="../src/session/session_creation.h" line="19"/>
        <source>Session file created.</source>
        <translation>Fichier de session créé.</translation>
    </message>
    <message>
        <location filename="../src/session/session_file.h" line="168"/>
        <source>File creation failed.</source>
        <translation>Échec de la création du fichier.</translation>
    </message>
    <message>
        <location filename="../src/session/session_file.h" line="170"/>
        <source>File creation failed: the session file is in use on another computer. Your work is still here; save again in a moment.</source>
        <translation>Échec de la création du fichier&#xa0;: le fichier de session est utilisé sur un autre ordinateur. Votre travail est toujours là&#x202f;; enregistrez de nouveau dans un instant.</translation>
    </message>
    <message>
        <location filename="../src/core/program_identity.h" line="54"/>
        <source>Orvane 3, version %1
A teaching simulator for ultraviolet-visible absorption spectroscopy.

%2
Licensed under the %3 (%4):
you may share and change it under its terms. It comes with NO WARRANTY.
%5

Built with Qt, libsodium and libxlsxwriter.
Fonts: Tahoma from Wine, Liberation Sans, DejaVu Sans.
Press F1 on any screen for the &quot;Getting Started&quot; guide.
</source>
        <translation>Orvane 3, version %1
Un simulateur pédagogique de spectroscopie d&apos;absorption ultraviolet-visible.

%2
Sous licence %3 (%4)&#xa0;:
vous pouvez le partager et le modifier selon ses conditions. Il est fourni SANS AUCUNE GARANTIE.
%5

Réalisé avec Qt, libsodium et libxlsxwriter.
Polices&#xa0;: Tahoma de Wine, Liberation Sans, DejaVu Sans.
Appuyez sur F1 dans n&apos;importe quel écran pour ouvrir le guide «&#xa0;Getting Started&#xa0;».
</translation>
    </message>
    <message>
        <location filename="../src/session/session_lock.h" line="111"/>
        <source>%1 (user %2) since %3</source>
        <translation>%1 (utilisateur %2) depuis %3</translation>
    </message>
    <message>
        <location filename="../src/session/session_lock.h" line="112"/>
        <source>an unknown computer</source>
        <translation>un ordinateur inconnu</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="120"/>
        <source>%1 is a broken link; remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 est un lien cassé&#x202f;; supprimez-le et recréez l&apos;accès enseignant avec orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="124"/>
        <source>%1 is not a regular file; remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 n&apos;est pas un fichier ordinaire&#x202f;; supprimez-le et recréez l&apos;accès enseignant avec orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="129"/>
        <source>%1 may be changed by other users; make it writable by its owner only (chmod 600 %1)</source>
        <translation>%1 peut être modifié par d&apos;autres utilisateurs&#x202f;; rendez-le modifiable par son seul propriétaire (chmod 600 %1)</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="137"/>
        <source>the folder of %1 cannot be examined</source>
        <translation>le dossier de %1 ne peut pas être examiné</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="141"/>
        <source>the folder holding %1 may be changed by other users, who could replace the file; make the folder writable by its owner only (chmod go-w) and keep the Sessions folder for the class</source>
        <translation>le dossier contenant %1 peut être modifié par d&apos;autres utilisateurs, qui pourraient remplacer le fichier&#x202f;; rendez ce dossier modifiable par son seul propriétaire (chmod go-w) et continuez d&apos;utiliser le dossier Sessions pour la classe</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="149"/>
        <source>%1 belongs to another user than its shared folder&apos;s owner; the folder&apos;s owner should remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 appartient à un autre utilisateur que le propriétaire de son dossier partagé&#x202f;; le propriétaire du dossier doit le supprimer et recréer l&apos;accès enseignant avec orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="204"/>
        <source>there is no %1; set the login with orvane3-supervisor login NAME</source>
        <translation>%1 n&apos;existe pas&#x202f;; créez l&apos;accès enseignant avec orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="210"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="213"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="220"/>
        <source>%1 lacks SupervisorName or SupervisorPasswordHash; set the login again with orvane3-supervisor login NAME</source>
        <translation>SupervisorName ou SupervisorPasswordHash manque dans %1&#x202f;; recréez l&apos;accès enseignant avec orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="228"/>
        <source>%1: %2; set the login again with orvane3-supervisor login NAME</source>
        <translation>%1&#xa0;: %2&#x202f;; recréez l&apos;accès enseignant avec orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="242"/>
        <source>%1 belongs to another user than the Sessions folder it would govern (%2); the owner of %2 should set the login with orvane3-supervisor login NAME, or an administrator with orvane3-supervisor login NAME --system</source>
        <translation>%1 appartient à un autre utilisateur que le dossier Sessions qu&apos;il régirait (%2)&#x202f;; le propriétaire de %2 doit créer l&apos;accès enseignant avec orvane3-supervisor login NAME, ou un administrateur avec orvane3-supervisor login NAME --system</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="254"/>
        <source>%1 lies on a network file system, where this computer cannot check who may change it; an administrator should set the login on each computer with orvane3-supervisor login NAME --system</source>
        <translation>%1 se trouve sur un système de fichiers réseau, où cet ordinateur ne peut pas vérifier qui peut le modifier&#x202f;; un administrateur doit créer l&apos;accès enseignant sur chaque ordinateur avec orvane3-supervisor login NAME --system</translation>
    </message>
    <message>
        <location filename="../src/plot/spectrum_plot.cpp" line="160"/>
        <source>Abs = %1</source>
        <translation>A = %1</translation>
    </message>
    <message>
        <location filename="../src/plot/spectrum_plot.cpp" line="161"/>
        <source>Tra = %1</source>
        <translation>T = %1</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="102"/>
        <source>Weight = %1 (max)</source>
        <translation>Masse = %1 (max.)</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="103"/>
        <source>Weight = %1</source>
        <translation>Masse = %1</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="108"/>
        <source>Volume = %1 %</source>
        <translation>Volume = %1 %</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="118"/>
        <source>SpectralEdition=%1 in %2 names no spectral edition, so the standard edition is in use. Set SpectralEdition=standard or SpectralEdition=literature there.</source>
        <translation>SpectralEdition=%1 dans %2 ne désigne aucune édition des spectres&#xa0;: l&apos;édition standard est donc utilisée. Indiquez-y SpectralEdition=standard ou SpectralEdition=literature.</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="126"/>
        <source>edition not recorded</source>
        <translation>édition non enregistrée</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="128"/>
        <source>standard edition</source>
        <translation>édition standard</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="130"/>
        <source>literature edition</source>
        <translation>édition littérature</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="131"/>
        <source>%1 edition</source>
        <translation>édition %1</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="14"/>
        <source>Acenaphthene in cyclohexane</source>
        <translation>Acénaphtène dans le cyclohexane</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="15"/>
        <source>Acenaphthene in toluene</source>
        <translation>Acénaphtène dans le toluène</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="16"/>
        <source>Anthracene in cyclohexane</source>
        <translation>Anthracène dans le cyclohexane</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="17"/>
        <source>Anthracene in toluene</source>
        <translation>Anthracène dans le toluène</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="18"/>
        <source>Allura red in water</source>
        <translation>Rouge allura dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="19"/>
        <source>Benzene in cyclohexane</source>
        <translation>Benzène dans le cyclohexane</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="20"/>
        <source>Brilliant blue FCF in water</source>
        <translation>Bleu brillant FCF dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="21"/>
        <source>Cobalt nitrate in water</source>
        <translation>Nitrate de cobalt dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="22"/>
        <source>Congo red in water</source>
        <translation>Rouge Congo dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="23"/>
        <source>Crystal violet in water</source>
        <translation>Violet cristallisé dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="24"/>
        <source>Fluorescein in ethanol</source>
        <translation>Fluorescéine dans l&apos;éthanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="25"/>
        <source>Fluorescein in water</source>
        <translation>Fluorescéine dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="26"/>
        <source>Malachite green in water</source>
        <translation>Vert de malachite dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="27"/>
        <source>Methylene blue in water</source>
        <translation>Bleu de méthylène dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="28"/>
        <source>Nickel chloride in water</source>
        <translation>Chlorure de nickel dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="29"/>
        <source>Perylene in cyclohexane</source>
        <translation>Pérylène dans le cyclohexane</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="30"/>
        <source>Perylene in toluene</source>
        <translation>Pérylène dans le toluène</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="31"/>
        <source>Potassium chromate in water</source>
        <translation>Chromate de potassium dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="32"/>
        <source>Potassium dichromate in water</source>
        <translation>Dichromate de potassium dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="33"/>
        <source>Potassium permanganate in water</source>
        <translation>Permanganate de potassium dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="34"/>
        <source>Pyrene in cyclohexane</source>
        <translation>Pyrène dans le cyclohexane</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="35"/>
        <source>Pyrene in toluene</source>
        <translation>Pyrène dans le toluène</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="36"/>
        <source>Rhodamine 6g in ethanol</source>
        <translation>Rhodamine 6G dans l&apos;éthanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="37"/>
        <source>Rose bengal in ethanol</source>
        <translation>Rose bengale dans l&apos;éthanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="38"/>
        <source>Tartrazine in water</source>
        <translation>Tartrazine dans l&apos;eau</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="54"/>
        <source>Reference / Cyclohexane</source>
        <translation>Référence / cyclohexane</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="56"/>
        <source>Reference / Ethanol</source>
        <translation>Référence / éthanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="58"/>
        <source>Reference / Toluene</source>
        <translation>Référence / toluène</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="60"/>
        <source>Reference / Water</source>
        <translation>Référence / eau</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="94"/>
        <source>An unknown names no substance of the library.</source>
        <translation>Un échantillon inconnu ne nomme aucune substance de la bibliothèque.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="96"/>
        <source>An unknown&apos;s concentration must lie between 0 and 1 mol/L.</source>
        <translation>La concentration d&apos;un échantillon inconnu doit être comprise entre 0 et 1 mol/L.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="102"/>
        <source>A mixture is of two substances.</source>
        <translation>Un mélange est composé de deux substances.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="103"/>
        <source>An unknown of one substance names one substance.</source>
        <translation>Un inconnu d&apos;une seule substance nomme une seule substance.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="109"/>
        <source>A mixture is of two different substances.</source>
        <translation>Un mélange est composé de deux substances différentes.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="111"/>
        <source>The two substances of a mixture must share their solvent.</source>
        <translation>Les deux substances d&apos;un mélange doivent avoir le même solvant.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="121"/>
        <source>An unknown to identify is one of two or more different substances offered.</source>
        <translation>Un inconnu à identifier est l&apos;une de deux substances différentes proposées ou plus.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="126"/>
        <source>The tolerance must lie above 0 and at most 100 %.</source>
        <translation>La tolérance doit être supérieure à 0 et au plus 100 %.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="128"/>
        <source>An assignment&apos;s number starts at 1.</source>
        <translation>Le numéro d&apos;un devoir commence à 1.</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="72"/>
        <source>Instrument=%1 in %2 names no instrument, so the specified instrument is in use. Set Instrument=specified or Instrument=teaching there.</source>
        <translation>Instrument=%1 dans %2 ne nomme aucun instrument&#xa0;: l&apos;instrument standard est utilisé. Indiquez-y Instrument=specified ou Instrument=teaching.</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="113"/>
        <source>instrument not recorded</source>
        <translation>instrument non enregistré</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="115"/>
        <source>specified instrument</source>
        <translation>instrument standard</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="119"/>
        <source>teaching instrument, %1 nm bandwidth, glass cuvette</source>
        <translation>instrument pédagogique, largeur de bande %1 nm, cuve en verre</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="122"/>
        <source>teaching instrument, %1 nm bandwidth, plastic cuvette</source>
        <translation>instrument pédagogique, largeur de bande %1 nm, cuve en plastique</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="127"/>
        <source>teaching instrument, %1 nm bandwidth, quartz cuvette</source>
        <translation>instrument pédagogique, largeur de bande %1 nm, cuve en quartz</translation>
    </message>
</context>
<context>
    <name>orvane::ClassOverviewWindow</name>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="87"/>
        <source>Sessions from a Class Roster</source>
        <translation>Sessions à partir d&apos;une liste de classe</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="88"/>
        <source>Class roster (*.csv *.txt);;All files (*)</source>
        <translation>Liste de classe (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="55"/>
        <source>Short file</source>
        <translation>Fichier trop court</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="56"/>
        <source>Not a regular file</source>
        <translation>Fichier non ordinaire</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="57"/>
        <source>Unreadable</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="58"/>
        <source>Not a session</source>
        <translation>Pas une session</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="59"/>
        <source>File creation failed.</source>
        <translation>Échec de la création du fichier.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="96"/>
        <source>Print Password Slips</source>
        <translation>Imprimer les fiches de mot de passe</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="126"/>
        <source>Orvane 3 - Class Overview</source>
        <translation>Orvane 3 - Vue d&apos;ensemble de la classe</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="134"/>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="136"/>
        <source>Reference, names or material</source>
        <translation>Référence, noms ou espèce</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Student names</source>
        <translation>Noms des élèves</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Material</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Stock solutions</source>
        <translation>Solutions mères</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Dilutions</source>
        <translation>Solutions filles</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Spectra</source>
        <translation>Spectres</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>Last saved</source>
        <translation>Enregistrée le</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>Open now on</source>
        <translation>Ouverte sur</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="160"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="161"/>
        <source>Export Class Results...</source>
        <translation>Exporter les résultats...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="162"/>
        <source>New Password...</source>
        <translation>Nouveau mot de passe...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="163"/>
        <source>Delete Session...</source>
        <translation>Supprimer la session...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="164"/>
        <source>Sessions from Roster...</source>
        <translation>Sessions d&apos;après une liste...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="165"/>
        <source>View Spectra...</source>
        <translation>Voir les spectres...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="292"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="294"/>
        <source>%1: holds session %2</source>
        <translation>%1&#xa0;: contient la session %2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="304"/>
        <source>The Sessions folder cannot be read.</source>
        <translation>Le dossier Sessions ne peut pas être lu.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="306"/>
        <source>Reading %1 of %n files...</source>
        <translation>
            <numerusform>Lecture du fichier %1 sur %n...</numerusform>
            <numerusform>Lecture du fichier %1 sur %n...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="308"/>
        <source>%n files in %1.</source>
        <translation>
            <numerusform>%n fichier dans %1.</numerusform>
            <numerusform>%n fichiers dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="448"/>
        <source>Class results written: %1 of %2.</source>
        <extracomment>%1 is &quot;%n spectra&quot;, %2 is &quot;%n sessions&quot;</extracomment>
        <translation>Résultats de la classe enregistrés&#xa0;: %1 de %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="449"/>
        <source>%n spectra</source>
        <translation>
            <numerusform>%n spectre</numerusform>
            <numerusform>%n spectres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="450"/>
        <source>%n sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="452"/>
        <source>%n files that are no readable session were left out.</source>
        <translation>
            <numerusform>%n fichier qui n&apos;est pas une session lisible a été ignoré.</numerusform>
            <numerusform>%n fichiers qui ne sont pas des sessions lisibles ont été ignorés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="512"/>
        <source>%n sessions created.</source>
        <translation>
            <numerusform>%n session créée.</numerusform>
            <numerusform>%n sessions créées.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="377"/>
        <source>Delete the session file %1?<byte value="xd"/>
All the work saved in it will be lost.</source>
        <translation>Supprimer le fichier de session %1&#x202f;?<byte value="xd"/>
Tout le travail qui y est enregistré sera perdu.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="379"/>
        <source>Delete the session file %1 of %2?<byte value="xd"/>
All the work saved in it will be lost.</source>
        <translation>Supprimer le fichier de session %1 de %2&#x202f;?<byte value="xd"/>
Tout le travail qui y est enregistré sera perdu.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="383"/>
        <source>It is open now on %1.</source>
        <translation>La session est ouverte en ce moment sur %1.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="388"/>
        <source>The session file %1 could not be deleted.</source>
        <translation>Le fichier de session %1 n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="399"/>
        <source>The session %1 cannot be read.</source>
        <translation>La session %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="412"/>
        <source>Give the session %1 a new password?<byte value="xd"/>
The old password will no longer open it.</source>
        <translation>Donner un nouveau mot de passe à la session %1&#x202f;?<byte value="xd"/>
L&apos;ancien mot de passe ne l&apos;ouvrira plus.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="416"/>
        <source>It is open now on %1: ask the student to log out first.</source>
        <translation>La session est ouverte en ce moment sur %1&#xa0;: demandez d&apos;abord à l&apos;élève de se déconnecter.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="422"/>
        <source>The password of session %1 could not be changed.</source>
        <translation>Le mot de passe de la session %1 n&apos;a pas pu être modifié.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="425"/>
        <source>The new password of session %1 is:<byte value="xd"/>
%2</source>
        <translation>Le nouveau mot de passe de la session %1 est&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="432"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Fichier tableur / CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="436"/>
        <source>The class results go to a .csv file, never over a session file.</source>
        <translation>Les résultats de la classe s&apos;enregistrent dans un fichier .csv, jamais à la place d&apos;un fichier de session.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="466"/>
        <source>The roster %1 cannot be read.</source>
        <translation>La liste de classe %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="477"/>
        <source>No session was created: correct the roster and try again.</source>
        <translation>Aucune session n&apos;a été créée&#xa0;: corrigez la liste de classe et réessayez.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="480"/>
        <source>Create these sessions?</source>
        <translation>Créer ces sessions&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="483"/>
        <source>%1 of them already exist: replacing them erases the work saved in them.</source>
        <translation>%1 d&apos;entre elles existent déjà&#xa0;: les remplacer efface le travail qui y est enregistré.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="498"/>
        <source>These sessions were replaced and keep their new passwords:</source>
        <translation>Ces sessions ont été remplacées et gardent leurs nouveaux mots de passe&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="505"/>
        <source>No session was created.</source>
        <translation>Aucune session n&apos;a été créée.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="517"/>
        <source>Print the password slips to hand out?</source>
        <translation>Imprimer les fiches de mot de passe à distribuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="519"/>
        <source>Save the password slips to hand out as a PDF file?<byte value="xd"/>
The passwords are not kept anywhere else.</source>
        <translation>Enregistrer les fiches de mot de passe à distribuer dans un fichier PDF&#x202f;?<byte value="xd"/>
Les mots de passe ne sont conservés nulle part ailleurs.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="552"/>
        <source>your session</source>
        <translation>votre session</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="553"/>
        <source>Session reference:</source>
        <translation>Référence de session&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="555"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="550"/>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="556"/>
        <source>Student names:</source>
        <translation>Noms des élèves&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="531"/>
        <source>Orvane 3 password slips</source>
        <translation>Fiches de mot de passe Orvane 3</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="614"/>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>orvane::SaveConflict</name>
    <message>
        <location filename="../src/app/program.cpp" line="36"/>
        <source> (it is open on %1)</source>
        <translation> (elle est ouverte sur %1)</translation>
    </message>
    <message>
        <location filename="../src/app/program.cpp" line="39"/>
        <source>This session was saved elsewhere after you opened it%1.<byte value="xd"/>
Saving now replaces that work with yours.<byte value="xd"/>
Save your work anyway?</source>
        <translation>Cette session a été enregistrée ailleurs après son ouverture ici%1.<byte value="xd"/>
Enregistrer maintenant remplace ce travail par le vôtre.<byte value="xd"/>
Enregistrer quand même votre travail&#x202f;?</translation>
    </message>
</context>
<context>
    <name>orvane::SessionSpectraWindow</name>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="28"/>
        <source>Material</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="48"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="77"/>
        <source>Orvane 3 - Spectra of %1 (read only)</source>
        <translation>Orvane 3 - Spectres de %1 (lecture seule)</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="100"/>
        <source>%1: %2 mol/L</source>
        <translation>%1&#xa0;: %2 mol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="104"/>
        <source>No spectrum measured.</source>
        <translation>Aucun spectre mesuré.</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="105"/>
        <source>Measurements %1</source>
        <translation>Mesures %1</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMEX</name>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="56"/>
        <source>The report file could not be created:<byte value="xd"/>
%1<byte value="xd"/>
Check that the folder exists and that you may write to it.</source>
        <translation>Le fichier de rapport n&apos;a pas pu être créé&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Vérifiez que le dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="61"/>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Classeur de tableur (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="64"/>
        <source>The report file could not be replaced:<byte value="xd"/>
%1<byte value="xd"/>
You may not change this file (it is read-only or belongs to someone else).<byte value="xd"/>
Choose another name.</source>
        <translation>Le fichier de rapport n&apos;a pas pu être remplacé&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Vous ne pouvez pas modifier ce fichier (il est en lecture seule ou appartient à quelqu&apos;un d&apos;autre).<byte value="xd"/>
Choisissez un autre nom.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="69"/>
        <source>The report file could not be written:<byte value="xd"/>
%1<byte value="xd"/>
No report was saved.</source>
        <translation>Le fichier de rapport n&apos;a pas pu être écrit&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Aucun rapport n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="73"/>
        <source>Tevra - Orvane 3 - Export</source>
        <translation>Tevra - Orvane 3 - Exportation</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="87"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>L&apos;exportation enregistre les informations des différentes sections de mesure, dans un fichier «&#xa0;.txt&#xa0;» ou
«&#xa0;.csv&#xa0;» (les fichiers «&#xa0;.csv&#xa0;» s&apos;ouvrent dans un tableur). Cochez les sections voulues, puis cliquez sur &lt;Exporter&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="103"/>
        <source>Select all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="105"/>
        <source>Clear all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="140"/>
        <source>%1, measurement %2</source>
        <translation>%1, mesure %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="146"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="148"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="187"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Fichier tableur / CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="187"/>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMME</name>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="43"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="50"/>
        <source>Load Sample / Load Reference:<byte value="xd"/>
<byte value="xd"/>
These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.<byte value="xd"/>
In the case of &quot;Load Reference&quot; the cuvette contains the solvent, which in this experiment is<byte value="xd"/>
%1. In the case of &quot;Load Sample&quot;, the solution prepared in the solution preparation stage<byte value="xd"/>
is loaded.<byte value="xd"/>
<byte value="xd"/>
Wavelength Scan:<byte value="xd"/>
<byte value="xd"/>
This allows you to measure the absorption spectrum of the loaded cuvette. If a reference<byte value="xd"/>
solution is measured, this will be subtracted from subsequent sample measurements to correct<byte value="xd"/>
for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,<byte value="xd"/>
which is equivalent to using air as a reference.<byte value="xd"/>
<byte value="xd"/>
Single Wavelength:<byte value="xd"/>
<byte value="xd"/>
This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.<byte value="xd"/>
You can select different integration times to improve the precision of the measurements.</source>
        <translation>Échantillon / Référence&#xa0;:<byte value="xd"/>
<byte value="xd"/>
Ces boutons placent dans le spectrophotomètre une cuve contenant un liquide.<byte value="xd"/>
Avec «&#xa0;Référence&#xa0;», la cuve contient le solvant de cette expérience&#xa0;:<byte value="xd"/>
%1. Avec «&#xa0;Échantillon&#xa0;», c&apos;est la solution préparée lors de l&apos;étape de préparation<byte value="xd"/>
qui est placée.<byte value="xd"/>
<byte value="xd"/>
Balayage&#xa0;:<byte value="xd"/>
<byte value="xd"/>
Ce mode mesure le spectre d&apos;absorption de la cuve placée. Si une solution de référence<byte value="xd"/>
(blanc) a été mesurée, elle est soustraite des mesures suivantes de l&apos;échantillon pour corriger<byte value="xd"/>
l&apos;absorbance de la cuve et du solvant. Sinon, les absorbances de la référence valent zéro,<byte value="xd"/>
ce qui revient à prendre l&apos;air comme référence.<byte value="xd"/>
<byte value="xd"/>
Mesure à λ fixe&#xa0;:<byte value="xd"/>
<byte value="xd"/>
Ce mode suit une seule longueur d&apos;onde pour examiner l&apos;absorbance et la transmittance.<byte value="xd"/>
Vous pouvez choisir différents temps d&apos;intégration pour améliorer la précision des mesures.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="106"/>
        <source>cyclohexane</source>
        <extracomment>A solvent named in the measurement help&apos;s running text (&quot;… in this experiment is %1.&quot;)</extracomment>
        <translation>cyclohexane</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="107"/>
        <source>ethanol</source>
        <translation>éthanol</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="108"/>
        <source>toluene</source>
        <translation>toluène</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="109"/>
        <source>water</source>
        <translation>eau</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="129"/>
        <source>Tevra - Orvane 3 - Measurement</source>
        <translation>Tevra - Orvane 3 - Mesure</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="162"/>
        <source>Load Sample</source>
        <translation>Placer l&apos;échantillon</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="164"/>
        <source>Load Reference</source>
        <translation>Placer la référence</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="176"/>
        <source>Wavelength Scan</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="178"/>
        <source>Single Wavelength</source>
        <translation>Mesure à λ fixe</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="195"/>
        <source>Lamps On/Off</source>
        <translation>Lampes</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="197"/>
        <source> Ultraviolet</source>
        <translation> Ultraviolet</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="199"/>
        <source> Visible</source>
        <translation> Visible</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="204"/>
        <source>Temperature Control</source>
        <translation>Régulation de température</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="206"/>
        <source>Target</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="220"/>
        <source>Restart</source>
        <translation>Tout refaire</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="222"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="373"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="230"/>
        <source>Spectral library: %1</source>
        <translation>Bibliothèque de spectres&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="298"/>
        <source>Wavelength Scan Control (nm)</source>
        <translation>Plage de balayage (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="302"/>
        <source>nm  to</source>
        <translation>nm  à</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="306"/>
        <source>nm.</source>
        <translation>nm.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="308"/>
        <source>Wavelength scan range<byte value="xd"/>
Min = 200,  Max = 800.</source>
        <translation>Limites du balayage<byte value="xd"/>
Min = 200,  Max = 800.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="319"/>
        <source>Scan Speed</source>
        <translation>Vitesse de balayage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="321"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="323"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="325"/>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="329"/>
        <source>Measurement Mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="331"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="870"/>
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="333"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="870"/>
        <source>Transmittance</source>
        <translation>Transmittance</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="339"/>
        <source>Cursor (nm)</source>
        <translation>Curseur (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="359"/>
        <source>Abs = 0.0000</source>
        <translation>A = 0,0000</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="361"/>
        <source>Tra = 0.0000</source>
        <translation>T = 0,0000</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="371"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="543"/>
        <source>Scan</source>
        <translation>Balayer</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="375"/>
        <source>Save and Return</source>
        <translation>Enreg. et retour</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="389"/>
        <source>Wavelength scan</source>
        <translation>Balayage en longueur d’onde</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="390"/>
        <source>Target temperature</source>
        <translation>Température de consigne</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="390"/>
        <source>In degrees Celsius, from 10 to 30; Enter sets it.</source>
        <translation>En degrés Celsius, de 10 à 30&#x202f;; la touche Entrée la valide.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="391"/>
        <source>Temperature lamp</source>
        <translation>Voyant de température</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="392"/>
        <source>Green at the target temperature; blinks red while the holder heats or cools.</source>
        <translation>Vert à la température de consigne&#x202f;; clignote en rouge pendant que le porte-cuve chauffe ou refroidit.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="393"/>
        <source>Scan start</source>
        <translation>Début du balayage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="394"/>
        <source>Scan end</source>
        <translation>Fin du balayage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="395"/>
        <source>Cursor wavelength</source>
        <translation>Longueur d&apos;onde du curseur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="397"/>
        <source>Move cursor</source>
        <translation>Déplacer le curseur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="874"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="398"/>
        <source>Spectrum plot</source>
        <translation>Graphique du spectre</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="399"/>
        <source>The measured spectrum against wavelength, with the cursor line.</source>
        <translation>Le spectre mesuré en fonction de la longueur d&apos;onde, avec la ligne du curseur.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="439"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="503"/>
        <source>DegC = 20</source>
        <translation>°C = 20</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="504"/>
        <source>Min: 10    Max: 30</source>
        <translation>Min&#xa0;: 10    Max&#xa0;: 30</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="546"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="549"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="590"/>
        <source>Reference not measured.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Référence non mesurée.<byte value="xd"/>
Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="595"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="607"/>
        <source>Loaded: %1</source>
        <translation>Chargé&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="612"/>
        <source>One or more lamps is off.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Au moins une lampe est éteinte.<byte value="xd"/>
Voulez-vous vraiment continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="621"/>
        <source>Not available for this experiment</source>
        <translation>Non disponible pour cette expérience</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="636"/>
        <source>Error in wavelength values.</source>
        <translation>Erreur dans les valeurs de longueur d&apos;onde.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="697"/>
        <source>DegC: %1</source>
        <translation>°C&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="703"/>
        <source>Scan complete</source>
        <translation>Balayage terminé</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="723"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>Mesure impossible en dessous de la plage de longueurs d&apos;onde de la référence.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="741"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>Mesure impossible au-dessus de la plage de longueurs d&apos;onde de la référence.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="764"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="869"/>
        <source>%1 against wavelength; cursor at %2 nm, %3, %4.</source>
        <translation>%1 en fonction de la longueur d&apos;onde&#x202f;; curseur à %2 nm, %3, %4.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="249"/>
        <source>Bandwidth</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="251"/>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="254"/>
        <source>Cuvette</source>
        <translation>Cuve</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="255"/>
        <source>Quartz</source>
        <translation>Quartz</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="256"/>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="257"/>
        <source>Plastic</source>
        <translation>Plastique</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMMS</name>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="41"/>
        <source>You need to select a flask size.</source>
        <translation>Vous devez choisir la contenance de la fiole.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="42"/>
        <source>You need more than 1.0 mg.</source>
        <translation>Il faut plus de 1,0 mg de soluté.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="43"/>
        <source>You need more than 1.0 ml.</source>
        <translation>Il faut plus de 1,0 ml de liquide.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="44"/>
        <source>You need to select a pipette volume.</source>
        <translation>Vous devez choisir le volume de la pipette.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="45"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="61"/>
        <source>no liquid in the flask</source>
        <translation>pas de liquide dans la fiole</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="63"/>
        <source>liquid at the mark</source>
        <translation>liquide au trait de jauge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="66"/>
        <source>liquid just below the mark</source>
        <translation>liquide juste sous le trait de jauge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="67"/>
        <source>liquid about %1 mm below the mark</source>
        <translation>liquide environ %1 mm sous le trait de jauge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="70"/>
        <source>liquid just above the mark</source>
        <translation>liquide juste au-dessus du trait de jauge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="71"/>
        <source>liquid about %1 mm above the mark</source>
        <translation>liquide environ %1 mm au-dessus du trait de jauge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="78"/>
        <source>Tevra - Orvane 3 - Solutions Preparation</source>
        <translation>Tevra - Orvane 3 - Préparation des solutions</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="142"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="318"/>
        <source>Dilution - %1</source>
        <translation>Solution fille - %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="146"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="181"/>
        <source>Select Flask Size</source>
        <translation>Choisir la fiole jaugée</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="150"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="165"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="177"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="185"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="192"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="206"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="153"/>
        <source>Weigh Solute (mg)</source>
        <translation>Peser le soluté (mg)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="155"/>
        <source>Add solute</source>
        <translation>Ajout soluté</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="157"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="172"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="199"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="168"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="195"/>
        <source>Fill Flask</source>
        <translation>Compléter la fiole</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="170"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="197"/>
        <source>Add solvent</source>
        <translation>Ajout solvant</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="188"/>
        <source>Pipette Stock Solution</source>
        <translation>Prélever la solution mère</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="225"/>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="227"/>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="231"/>
        <source>Restart</source>
        <translation>Tout refaire</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="233"/>
        <source>Repeat</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="235"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="237"/>
        <source>Save and Return</source>
        <translation>Enreg. et retour</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="249"/>
        <source>Stock flask size</source>
        <translation>Contenance de la fiole (solution mère)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="250"/>
        <source>Dilution flask size</source>
        <translation>Contenance de la fiole (solution fille)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="251"/>
        <source>Pipette volume</source>
        <translation>Volume de la pipette</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="253"/>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="254"/>
        <source>From %1 to %2; the arrow and page keys change it one step.</source>
        <translation>De %1 à %2&#x202f;; les flèches et les touches Pg préc/Pg suiv la modifient d&apos;un cran.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="255"/>
        <source>Flask view</source>
        <translation>Vue de la fiole</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="54"/>
        <source>The volumetric flask on the bench, with its graduation mark; the liquid rises in it while solvent is added.</source>
        <translation>La fiole jaugée sur la paillasse, avec son trait de jauge&#x202f;; le liquide y monte pendant l&apos;ajout de solvant.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="256"/>
        <source>Solute heap</source>
        <translation>Tas de soluté</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="257"/>
        <source>The solute weighed into the flask; it grows while solute is added.</source>
        <translation>Le soluté pesé dans la fiole&#x202f;; le tas grossit pendant l&apos;ajout de soluté.</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMRS</name>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="244"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="246"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>c (µmol/L)</source>
        <translation>c (µmol/L)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="296"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="383"/>
        <source>With intercept</source>
        <translation>Modèle affine</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="296"/>
        <source>A = εc + b</source>
        <translation>A = εc + b</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="297"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="384"/>
        <source>Through origin</source>
        <translation>Modèle linéaire</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="297"/>
        <source>A = εc</source>
        <translation>A = εc</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="300"/>
        <source>no spread in c</source>
        <translation>c toutes égales</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="300"/>
        <source>too few points</source>
        <translation>trop peu de points</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="336"/>
        <source>Library ε (%2): %1 L mol⁻¹ cm⁻¹</source>
        <translation>ε tabulé (%2)&#xa0;: %1 L mol⁻¹ cm⁻¹</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="338"/>
        <source>with intercept</source>
        <translation>affine</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="339"/>
        <source>through origin</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="342"/>
        <source>%1 % %2</source>
        <translation>%1 % (%2)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="390"/>
        <source>%1: no line</source>
        <translation>%1&#xa0;: pas de droite</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="398"/>
        <source>Not scanned here</source>
        <translation>Hors du balayage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="399"/>
        <source>Absorbance above 1.5</source>
        <translation>Absorbance &gt; 1,5</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="400"/>
        <source>Near the noise floor</source>
        <translation>Proche du bruit de fond</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="436"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="740"/>
        <source>Typed absorbance</source>
        <translation>Absorbance saisie</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="437"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="739"/>
        <source>Measurement %1</source>
        <translation>Mesure %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="504"/>
        <source>Enter a range of whole nanometres from 200 to 800,<byte value="xd"/>
at least 10 nm wide.</source>
        <translation>Saisissez une plage de nanomètres entiers entre 200 et 800,<byte value="xd"/>
large d&apos;au moins 10 nm.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="507"/>
        <source>Enter a wavelength from 200 to 800 nm.</source>
        <translation>Saisissez une longueur d&apos;onde entre 200 et 800 nm.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="515"/>
        <source>Enter the unknown&apos;s absorbance as a number.</source>
        <translation>Saisissez l&apos;absorbance de l&apos;inconnue sous forme de nombre.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="518"/>
        <source>The file could not be created:<byte value="xd"/>
%1<byte value="xd"/>
Check that the folder exists and that you may write to it.</source>
        <translation>Le fichier n&apos;a pas pu être créé&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Vérifiez que le dossier existe et que vous pouvez y écrire.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="522"/>
        <source>The file could not be written:<byte value="xd"/>
%1<byte value="xd"/>
Nothing was saved.</source>
        <translation>Le fichier n&apos;a pas pu être écrit&#xa0;:<byte value="xd"/>
%1<byte value="xd"/>
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="526"/>
        <source>Tevra - Orvane 3 - Results</source>
        <translation>Tevra - Orvane 3 - Résultats</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="556"/>
        <source>Material:</source>
        <translation>Espèce&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="560"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="868"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1136"/>
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="560"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="868"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1136"/>
        <source>Transmittance</source>
        <translation>Transmittance</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="563"/>
        <source>Range (nm):</source>
        <translation>Plage (nm)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="597"/>
        <source>Wavelength (nm):</source>
        <translation>λ (nm)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="601"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="680"/>
        <source>Use Cursor</source>
        <translation>Au curseur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="603"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="681"/>
        <source>Peak</source>
        <translation>Au maximum</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <source>Residual</source>
        <translation>Résidu</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="640"/>
        <source>Unknown:</source>
        <translation>Inconnue&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="645"/>
        <source>absorbance</source>
        <translation>absorbance</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="649"/>
        <source>Save Picture</source>
        <translation>Enreg. image</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="651"/>
        <source>Save Table</source>
        <translation>Enreg. tableau</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="653"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="659"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="668"/>
        <source>Plot shows</source>
        <translation>Grandeur tracée</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="669"/>
        <source>Range start (nm)</source>
        <translation>Début de la plage (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="670"/>
        <source>Range end (nm)</source>
        <translation>Fin de la plage (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="671"/>
        <source>Spectra</source>
        <translation>Spectres</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="672"/>
        <source>Measured spectra of the material with their molar concentrations; check a spectrum to show it and use it in the calibration.</source>
        <translation>Spectres mesurés de l&apos;espèce avec leurs concentrations molaires&#x202f;; cochez un spectre pour l&apos;afficher et l&apos;utiliser dans l&apos;étalonnage.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="674"/>
        <source>Spectra plot</source>
        <translation>Graphique des spectres</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="676"/>
        <source>Calibration points</source>
        <translation>Points d&apos;étalonnage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="676"/>
        <source>Check a point to use it in the fit.</source>
        <translation>Cochez un point pour l&apos;utiliser dans la modélisation.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="677"/>
        <source>Calibration plot</source>
        <translation>Graphique d&apos;étalonnage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="679"/>
        <source>Unknown absorbance</source>
        <translation>Absorbance de l&apos;inconnue</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="680"/>
        <source>Calibrate at the cursor&apos;s wavelength</source>
        <translation>Étalonner à la longueur d&apos;onde du curseur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="687"/>
        <source>Calibration point columns</source>
        <translation>Colonnes des points d&apos;étalonnage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="689"/>
        <source>%1 scroll bar</source>
        <translation>%1 - barre de défilement</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="690"/>
        <source>%1 sideways scroll bar</source>
        <translation>%1 - barre de défilement horizontale</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="719"/>
        <source>Spectra: %1</source>
        <translation>Spectres&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="737"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="819"/>
        <source>R²</source>
        <translation>R²</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="825"/>
        <source>Intercept ± u: %1</source>
        <translation>Ordonnée à l&apos;origine ± u&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="830"/>
        <source>No spectrum has been measured yet.</source>
        <translation>Aucun spectre n&apos;a encore été mesuré.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="860"/>
        <source>measurement %1 %2</source>
        <translation>mesure %1 %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="862"/>
        <source>not scanned</source>
        <translation>hors du balayage</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="863"/>
        <source>Cursor %1 nm</source>
        <translation>Curseur %1 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="867"/>
        <source>%1 against wavelength, %2 to %3 nm. %4: %5.</source>
        <translation>%1 en fonction de la longueur d&apos;onde, de %2 à %3 nm. %4&#xa0;: %5.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="870"/>
        <source>no spectrum shown</source>
        <translation>aucun spectre affiché</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="871"/>
        <source>Absorbance against concentration at %1 nm, %2 points used.</source>
        <translation>Absorbance en fonction de la concentration à %1 nm, %2 points utilisés.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="996"/>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="996"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1008"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Fichier tableur / CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1033"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1058"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1193"/>
        <source>Orvane 3 results</source>
        <translation>Résultats Orvane 3</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1057"/>
        <source>Orvane 3 results - %1</source>
        <translation>Résultats Orvane 3 - %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1062"/>
        <source>Session %1</source>
        <translation>Session %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1135"/>
        <source>%1 against wavelength (nm); dashed: calibration wavelength %2 nm</source>
        <translation>%1 en fonction de la longueur d&apos;onde (nm)&#x202f;; en tirets&#xa0;: longueur d&apos;onde d&apos;étalonnage %2 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1075"/>
        <source>Calibration at %1 nm, 1 cm cell</source>
        <translation>Étalonnage à %1 nm, cuve de 1 cm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1082"/>
        <source>* left out of the fit</source>
        <translation>* exclu de la modélisation</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1083"/>
        <source>ε in L mol⁻¹ cm⁻¹</source>
        <translation>ε en L mol⁻¹ cm⁻¹</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1085"/>
        <source>%1: ε = %2</source>
        <translation>%1&#xa0;: ε = %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1086"/>
        <source>%1: ε = %2, intercept %3, R² %4</source>
        <translation>%1&#xa0;: ε = %2, ordonnée à l&apos;origine %3, R² %4</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1093"/>
        <source>Unknown (%1, A = %2)</source>
        <translation>Inconnue (%1, A = %2)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="328"/>
        <source>%1 in use</source>
        <translation>%1 en service</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="331"/>
        <source>%1 in use, editions mixed</source>
        <translation>%1 en service, éditions mêlées</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="345"/>
        <source>Fit − library: %1</source>
        <translation>Ajustement − valeur tabulée&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="681"/>
        <source>Calibrate at the band maximum of the usable readings</source>
        <translation>Étalonner au maximum de bande des mesures utilisables</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="682"/>
        <source>u: standard uncertainty (one standard deviation). 95 %: the interval ± t × u, Student&apos;s t for n − 2 degrees of freedom with an intercept, n − 1 through the origin. R²: centred with an intercept, uncentred through the origin.</source>
        <translation>u&#xa0;: incertitude-type (un écart-type). 95 %&#xa0;: l&apos;intervalle ± t × u, t de Student à n − 2 degrés de liberté avec ordonnée à l&apos;origine, n − 1 par l&apos;origine. R²&#xa0;: centré avec ordonnée à l&apos;origine, non centré par l&apos;origine.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="764"/>
        <source>%1   %2 µmol/L</source>
        <translation>%1   %2 µmol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="771"/>
        <source>Measurement %1, %2 µmol/L</source>
        <translation>Mesure %1, %2 µmol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="819"/>
        <source>ε ± u, 95 % (L mol⁻¹ cm⁻¹)</source>
        <translation>ε ± u, 95 % (L mol⁻¹ cm⁻¹)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="312"/>
        <source>%1 uncentred</source>
        <translation>%1 non centré</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="312"/>
        <source>%1 centred</source>
        <translation>%1 centré</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="325"/>
        <source>%1, as measured</source>
        <translation>%1, comme mesuré</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="377"/>
        <source>%1: no concentration read back</source>
        <translation>%1&#xa0;: aucune concentration déduite</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="386"/>
        <source>%1: c = %2 µmol/L, u %3, 95 % ±%4</source>
        <translation>%1&#xa0;: c = %2 µmol/L, u %3, 95 % ±%4</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="401"/>
        <source>Reference too dark here</source>
        <translation>Référence trop sombre ici</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="402"/>
        <source>Too little light: a lamp was off</source>
        <translation>Trop peu de lumière&#xa0;: une lampe était éteinte</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="403"/>
        <source>Bent by stray light here</source>
        <translation>Faussé ici par la lumière parasite</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="404"/>
        <source>Saturated</source>
        <translation>Saturé</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="405"/>
        <source>Outside the calibration range: extrapolated</source>
        <translation>Hors du domaine d&apos;étalonnage&#xa0;: extrapolé</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="423"/>
        <source>dashed: band maximum of the usable readings</source>
        <translation>pointillés&#xa0;: maximum de bande des mesures utilisables</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="425"/>
        <source>dashed: no band with two usable readings</source>
        <translation>pointillés&#xa0;: aucune bande avec deux mesures utilisables</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="427"/>
        <source>dashed: typed wavelength</source>
        <translation>pointillés&#xa0;: longueur d&apos;onde saisie</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="429"/>
        <source>dashed: taken from the cursor</source>
        <translation>pointillés&#xa0;: prise au curseur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="510"/>
        <source>No wavelength in the range has usable readings (scanned, below 1.5,<byte value="xd"/>
above the noise floor) at two calibration points.<byte value="xd"/>
Type a wavelength, or choose another range or other spectra.</source>
        <translation>Aucune longueur d&apos;onde de la plage n&apos;a de mesures utilisables (balayées, sous 1,5,<byte value="xd"/>
au-dessus du bruit) en deux points d&apos;étalonnage.<byte value="xd"/>
Saisissez une longueur d&apos;onde, ou choisissez une autre plage ou d&apos;autres spectres.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1010"/>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Classeur de tableur (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSC</name>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="37"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Accès enseignant non valide.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="38"/>
        <source>Invalid Student Login.</source>
        <translation>Accès élève non valide.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="40"/>
        <source>This will reset the stock solution. It will also delete<byte value="xd"/>
all measurements made using the stock solution.<byte value="xd"/>
Are you sure?</source>
        <translation>La solution mère va être réinitialisée. Toutes les mesures<byte value="xd"/>
faites avec cette solution mère seront aussi supprimées.<byte value="xd"/>
Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="43"/>
        <source>This will delete the solution. It will also delete<byte value="xd"/>
any measurement made using the solution.<byte value="xd"/>
Are you sure?</source>
        <translation>La solution va être supprimée, ainsi que toute<byte value="xd"/>
mesure faite avec cette solution.<byte value="xd"/>
Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="46"/>
        <source>This will delete the measurements<byte value="xd"/>
Are you sure?</source>
        <translation>Les mesures vont être supprimées<byte value="xd"/>
Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="48"/>
        <source>This will erase all data.<byte value="xd"/>
Are you sure?</source>
        <translation>Toutes les données vont être effacées.<byte value="xd"/>
Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="50"/>
        <source>This will end your session.<byte value="xd"/>
Are you sure?</source>
        <translation>Votre session va se terminer.<byte value="xd"/>
Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="52"/>
        <source>This will end the program.<byte value="xd"/>
Are you sure?</source>
        <translation>Le programme va se fermer.<byte value="xd"/>
Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="54"/>
        <source>Supervisor logins are refused on this computer:<byte value="xd"/>
%1.<byte value="xd"/>
Run &quot;orvane3-supervisor check&quot; in the working folder for help.</source>
        <translation>L&apos;accès enseignant est refusé sur cet ordinateur&#xa0;:<byte value="xd"/>
%1.<byte value="xd"/>
Pour obtenir de l&apos;aide, lancez «&#xa0;orvane3-supervisor check&#xa0;» dans le dossier de travail.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="75"/>
        <source>Your work in this session was not saved.<byte value="xd"/>
If you log out now, it is lost.<byte value="xd"/>
Log out anyway?</source>
        <translation>Votre travail dans cette session n&apos;a pas été enregistré.<byte value="xd"/>
Si vous vous déconnectez maintenant, il sera perdu.<byte value="xd"/>
Vous déconnecter quand même&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="79"/>
        <source>The session file cannot be read.<byte value="xd"/>
Ask your supervisor to check it.</source>
        <translation>Le fichier de session ne peut pas être lu.<byte value="xd"/>
Demandez à votre enseignant de le vérifier.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="82"/>
        <source>Other computers cannot be shown that this session is open here:<byte value="xd"/>
an old lock file is in the way (%1).<byte value="xd"/>
Ask your supervisor to remove it.</source>
        <translation>Les autres ordinateurs ne peuvent pas voir que cette session est ouverte ici&#xa0;:<byte value="xd"/>
un ancien fichier de verrou gêne (%1).<byte value="xd"/>
Demandez à votre enseignant de le supprimer.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="87"/>
        <source>The last save of this session was cut short.<byte value="xd"/>
Your work was restored from the complete copy that save kept.</source>
        <translation>Le dernier enregistrement de cette session a été interrompu.<byte value="xd"/>
Votre travail a été restauré à partir de la copie complète conservée par cet enregistrement.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="91"/>
        <source>This session is already open on %1.<byte value="xd"/>
If it is open twice, one computer&apos;s work can undo the other&apos;s.<byte value="xd"/>
Open it here anyway?</source>
        <translation>Cette session est déjà ouverte sur %1.<byte value="xd"/>
Si elle est ouverte deux fois, le travail d&apos;un ordinateur peut défaire celui de l&apos;autre.<byte value="xd"/>
L&apos;ouvrir ici quand même&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="102"/>
        <source>Don&apos;t forget to read the pdf file:
&quot;Getting Started&quot;, available from the
START menu in the Tevra folder.</source>
        <extracomment>The help beside the login. Names in quotes and &lt;…&gt; are the screen&apos;s own labels and buttons: use their translations. Lines may be broken anywhere.</extracomment>
        <translation>N&apos;oubliez pas de lire le fichier PDF «&#xa0;Getting Started&#xa0;», disponible dans le menu DÉMARRER, dossier Tevra.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="105"/>
        <source>ADVICE FOR DEMO</source>
        <translation>CONSEILS POUR LA DÉMO</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="106"/>
        <source>To run the demonstration session,
use &quot;Session Reference&quot; = &quot;DEMO&quot; 
and leave the &quot;Password&quot; blank (i.e.
no password). To start, press the
&lt;Student Login&gt; button.</source>
        <translation>Pour la session de démonstration, tapez «&#xa0;DEMO&#xa0;» comme référence de session, laissez le mot de passe vide (aucun). Pour commencer, cliquez sur &lt;Accès élève&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="111"/>
        <source>ADVICE FOR STUDENTS</source>
        <translation>CONSEILS POUR LES ÉLÈVES</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="112"/>
        <source>Your supervisor will have created a
session file specifically tailored for
you. To start your measurement
session, you will need to enter the
&quot;Session Reference&quot; and &quot;Password&quot;
issued to you, then press the
&lt;Student Login&gt; button.</source>
        <translation>Votre enseignant a créé un fichier de session conçu spécialement pour vous. Pour commencer votre séance de mesures, saisissez la référence de session et le mot de passe qu&apos;il vous a remis, puis cliquez sur le bouton &lt;Accès élève&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="119"/>
        <source>ADVICE FOR SUPERVISORS</source>
        <translation>CONSEILS POUR LES ENSEIGNANTS</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="120"/>
        <source>When you login as a supervisor, you
can create session files tailored for
individual students.</source>
        <translation>Avec l&apos;accès enseignant, vous pouvez créer des fichiers de session adaptés à chaque élève.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="127"/>
        <source>Tevra - Orvane 3 - Session Control</source>
        <translation>Tevra - Orvane 3 - Gestion de session</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="183"/>
        <source>Session reference:</source>
        <extracomment>The name of the student&apos;s session file, given by the supervisor.</extracomment>
        <translation>Référence de session&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="185"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="187"/>
        <source>Student name:</source>
        <translation>Nom de l&apos;élève&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="203"/>
        <source>Supervisor Login</source>
        <translation>Accès enseignant</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="205"/>
        <source>Student Login</source>
        <translation>Accès élève</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="208"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <translation>Étape 1 - Choisir l&apos;espèce et préparer une solution mère</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="213"/>
        <source>Stock solution prepared</source>
        <translation>Solution mère préparée</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="216"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="235"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="243"/>
        <source>Go</source>
        <extracomment>Starts a step of the work plan (a short button).</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="219"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="237"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="245"/>
        <source>View</source>
        <extracomment>Shows a finished step without changing it (a short button).</extracomment>
        <translation>Voir</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="221"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="239"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="247"/>
        <source>Delete</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="224"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <translation>Étape 2 - Préparer et mesurer un échantillon</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="231"/>
        <source>Measurement number (01 to 10)</source>
        <translation>Numéro de mesure (01 à 10)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="233"/>
        <source>Dilution prepared</source>
        <translation>Solution fille préparée</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="241"/>
        <source>Spectrum measured</source>
        <translation>Spectre mesuré</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="254"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="256"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="259"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="262"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="264"/>
        <source>Log Out</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="273"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="291"/>
        <source>Sample</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="295"/>
        <source>%1 — stock solution</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption (&quot;Go&quot;, &quot;View&quot;, &quot;Delete&quot;).</extracomment>
        <translation>%1 — solution mère</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="297"/>
        <source>%1 — dilution</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption.</extracomment>
        <translation>%1 — dilution</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="299"/>
        <source>%1 — spectrum</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption.</extracomment>
        <translation>%1 — spectre</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="458"/>
        <source>another computer</source>
        <translation>un autre ordinateur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="563"/>
        <source>Spectral library: %1.</source>
        <translation>Bibliothèque de spectres&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSP</name>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="33"/>
        <source>Orvane 3 product picture</source>
        <translation>Image du produit Orvane 3</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="34"/>
        <source>An absorption spectrum with two bands over the visible range, and a cuvette in the light beam.</source>
        <translation>Un spectre d&apos;absorption à deux bandes dans le domaine visible, et une cuve dans le faisceau lumineux.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="38"/>
        <source>Brenvale Limited
Orvane 3
Version 1.01</source>
        <translation>Brenvale Limited
Orvane 3
Version 1.01</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="43"/>
        <source>Loading :</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="63"/>
        <source>Absorption Spectra of a Selection of Materials.</source>
        <translation>Spectres d&apos;absorption de quelques espèces chimiques.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="153"/>
        <source>wavelength / nm</source>
        <translation>longueur d&apos;onde / nm</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="158"/>
        <source>absorbance</source>
        <translation>absorbance</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSU</name>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="27"/>
        <source>A session file with this reference already exists.<byte value="xd"/>
Replacing it will erase all the work saved in it.<byte value="xd"/>
Are you sure?</source>
        <translation>Un fichier de session avec cette référence existe déjà.<byte value="xd"/>
Le remplacer effacera tout le travail qui y est enregistré.<byte value="xd"/>
Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="31"/>
        <source>Orvane 3 - Supervisor Screen</source>
        <translation>Orvane 3 - Écran enseignant</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="46"/>
        <source>Supervisor Session Creation Screen</source>
        <translation>Création des sessions (enseignant)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="58"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <translation>Une session différente peut être créée pour chaque élève ou groupe d&apos;élèves qui
réalise l&apos;expérience. Pour créer un fichier de session, remplissez le formulaire
ci-dessous, puis cliquez sur le bouton &lt;Créer le fichier de session&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="79"/>
        <source>Session reference</source>
        <translation>Référence de session</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="84"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="88"/>
        <source>Student name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="93"/>
        <source>Generate session file</source>
        <translation>Créer le fichier de session</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="100"/>
        <source>Save Text Record</source>
        <translation>Créer une fiche texte</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="107"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="115"/>
        <source>Class Overview</source>
        <translation>Vue d&apos;ensemble de la classe</translation>
    </message>
</context>
<context>
    <name>orvane::TvrForm</name>
    <message>
        <location filename="../src/app/tvr_b03.cpp" line="242"/>
        <source>The &quot;Getting Started&quot; guide could not be opened.<byte value="xd"/>
It is the file Getting_Started.pdf in the program&apos;s documentation.</source>
        <translation>Le guide «&#xa0;Getting Started&#xa0;» n&apos;a pas pu être ouvert.<byte value="xd"/>
C&apos;est le fichier Getting_Started.pdf de la documentation du programme.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03.cpp" line="252"/>
        <source>No PDF viewer could open the &quot;Getting Started&quot; guide.<byte value="xd"/>
The guide is the file<byte value="xd"/>
%1<byte value="xd"/>
Open it from a file manager with any PDF viewer, or ask the administrator to install one (such as Evince or Okular).</source>
        <translation>Aucune visionneuse PDF n&apos;a pu ouvrir le guide «&#xa0;Getting Started&#xa0;».<byte value="xd"/>
Le guide est le fichier<byte value="xd"/>
%1<byte value="xd"/>
Ouvrez-le depuis le gestionnaire de fichiers avec n&apos;importe quelle visionneuse PDF, ou demandez à l&apos;administrateur d&apos;en installer une (par exemple Evince ou Okular).</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_form.cpp" line="82"/>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
</context>
</TS>
