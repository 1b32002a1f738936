<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CoreMessages</name>
    <message>
        <location filename="../src/session/session_creation.h" line="18"/>
        <source>Invalid filename.</source>
        <translation>Ungültiger Dateiname.</translation>
    </message>
    <message>
        <location filename="../src/session/session_creation.h" line="19"/>
        <source>Session file created.</source>
        <translation>Sitzungsdatei erstellt.</translation>
    </message>
    <message>
        <location filename="../src/session/session_file.h" line="168"/>
        <source>File creation failed.</source>
        <translation>Die Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../src/session/session_file.h" line="170"/>
        <source>File creation failed: the session file is in use on another computer. Your work is still here; save again in a moment.</source>
        <translation>Die Datei konnte nicht erstellt werden: Die Sitzungsdatei ist auf einem anderen Computer in Gebrauch. Ihre Arbeit ist noch da; speichern Sie in einem Moment erneut.</translation>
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
        <translation>Orvane 3, Version %1
Ein Lernsimulator für die Absorptionsspektroskopie im ultravioletten und sichtbaren Bereich.

%2
Lizenziert unter der %3 (%4):
Sie dürfen das Programm nach deren Bedingungen weitergeben und verändern. Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.
%5

Erstellt mit Qt, libsodium und libxlsxwriter.
Schriften: Tahoma aus Wine, Liberation Sans, DejaVu Sans.
Drücken Sie in jedem Fenster F1, um die Anleitung „Getting Started“ zu öffnen.
</translation>
    </message>
    <message>
        <location filename="../src/session/session_lock.h" line="111"/>
        <source>%1 (user %2) since %3</source>
        <translation>%1 (Benutzer %2) seit %3</translation>
    </message>
    <message>
        <location filename="../src/session/session_lock.h" line="112"/>
        <source>an unknown computer</source>
        <translation>einem unbekannten Computer</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="120"/>
        <source>%1 is a broken link; remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 ist ein defekter Link; löschen Sie ihn und richten Sie den Login erneut mit orvane3-supervisor login NAME ein</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="124"/>
        <source>%1 is not a regular file; remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 ist keine reguläre Datei; löschen Sie sie und richten Sie den Login erneut mit orvane3-supervisor login NAME ein</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="129"/>
        <source>%1 may be changed by other users; make it writable by its owner only (chmod 600 %1)</source>
        <translation>%1 kann von anderen Benutzern geändert werden; machen Sie die Datei nur für ihren Eigentümer beschreibbar (chmod 600 %1)</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="137"/>
        <source>the folder of %1 cannot be examined</source>
        <translation>der Ordner von %1 kann nicht geprüft werden</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="141"/>
        <source>the folder holding %1 may be changed by other users, who could replace the file; make the folder writable by its owner only (chmod go-w) and keep the Sessions folder for the class</source>
        <translation>der Ordner mit %1 kann von anderen Benutzern geändert werden, die die Datei ersetzen könnten; machen Sie den Ordner nur für seinen Eigentümer beschreibbar (chmod go-w) und nutzen Sie für die Klasse weiterhin den Ordner „Sessions“</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="149"/>
        <source>%1 belongs to another user than its shared folder&apos;s owner; the folder&apos;s owner should remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 gehört einem anderen Benutzer als dem Eigentümer des gemeinsamen Ordners; der Eigentümer des Ordners sollte die Datei löschen und den Login erneut mit orvane3-supervisor login NAME einrichten</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="204"/>
        <source>there is no %1; set the login with orvane3-supervisor login NAME</source>
        <translation>%1 ist nicht vorhanden; richten Sie den Login mit orvane3-supervisor login NAME ein</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="210"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="213"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="220"/>
        <source>%1 lacks SupervisorName or SupervisorPasswordHash; set the login again with orvane3-supervisor login NAME</source>
        <translation>in %1 fehlt SupervisorName oder SupervisorPasswordHash; richten Sie den Login erneut mit orvane3-supervisor login NAME ein</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="228"/>
        <source>%1: %2; set the login again with orvane3-supervisor login NAME</source>
        <translation>%1: %2; richten Sie den Login erneut mit orvane3-supervisor login NAME ein</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="242"/>
        <source>%1 belongs to another user than the Sessions folder it would govern (%2); the owner of %2 should set the login with orvane3-supervisor login NAME, or an administrator with orvane3-supervisor login NAME --system</source>
        <translation>%1 gehört einem anderen Benutzer als der Ordner Sessions, den die Datei regeln würde (%2); der Eigentümer von %2 sollte den Login mit orvane3-supervisor login NAME einrichten, oder ein Administrator mit orvane3-supervisor login NAME --system</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="254"/>
        <source>%1 lies on a network file system, where this computer cannot check who may change it; an administrator should set the login on each computer with orvane3-supervisor login NAME --system</source>
        <translation>%1 liegt auf einem Netzwerk-Dateisystem, wo dieser Computer nicht prüfen kann, wer die Datei ändern darf; ein Administrator sollte den Login auf jedem Computer mit orvane3-supervisor login NAME --system einrichten</translation>
    </message>
    <message>
        <location filename="../src/plot/spectrum_plot.cpp" line="160"/>
        <source>Abs = %1</source>
        <translation>E = %1</translation>
    </message>
    <message>
        <location filename="../src/plot/spectrum_plot.cpp" line="161"/>
        <source>Tra = %1</source>
        <translation>T = %1</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="102"/>
        <source>Weight = %1 (max)</source>
        <translation>Einwaage = %1 (max)</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="103"/>
        <source>Weight = %1</source>
        <translation>Einwaage = %1</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="108"/>
        <source>Volume = %1 %</source>
        <translation>Volumen = %1 %</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="118"/>
        <source>SpectralEdition=%1 in %2 names no spectral edition, so the standard edition is in use. Set SpectralEdition=standard or SpectralEdition=literature there.</source>
        <translation>SpectralEdition=%1 in %2 nennt keine Ausgabe der Spektren, daher wird die Standardausgabe verwendet. Setzen Sie dort SpectralEdition=standard oder SpectralEdition=literature.</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="126"/>
        <source>edition not recorded</source>
        <translation>Ausgabe nicht vermerkt</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="128"/>
        <source>standard edition</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="130"/>
        <source>literature edition</source>
        <translation>Literaturausgabe</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="131"/>
        <source>%1 edition</source>
        <translation>Ausgabe %1</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="14"/>
        <source>Acenaphthene in cyclohexane</source>
        <translation>Acenaphthen in Cyclohexan</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="15"/>
        <source>Acenaphthene in toluene</source>
        <translation>Acenaphthen in Toluol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="16"/>
        <source>Anthracene in cyclohexane</source>
        <translation>Anthracen in Cyclohexan</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="17"/>
        <source>Anthracene in toluene</source>
        <translation>Anthracen in Toluol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="18"/>
        <source>Allura red in water</source>
        <translation>Allurarot in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="19"/>
        <source>Benzene in cyclohexane</source>
        <translation>Benzol in Cyclohexan</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="20"/>
        <source>Brilliant blue FCF in water</source>
        <translation>Brillantblau FCF in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="21"/>
        <source>Cobalt nitrate in water</source>
        <translation>Cobaltnitrat in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="22"/>
        <source>Congo red in water</source>
        <translation>Kongorot in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="23"/>
        <source>Crystal violet in water</source>
        <translation>Kristallviolett in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="24"/>
        <source>Fluorescein in ethanol</source>
        <translation>Fluorescein in Ethanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="25"/>
        <source>Fluorescein in water</source>
        <translation>Fluorescein in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="26"/>
        <source>Malachite green in water</source>
        <translation>Malachitgrün in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="27"/>
        <source>Methylene blue in water</source>
        <translation>Methylenblau in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="28"/>
        <source>Nickel chloride in water</source>
        <translation>Nickelchlorid in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="29"/>
        <source>Perylene in cyclohexane</source>
        <translation>Perylen in Cyclohexan</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="30"/>
        <source>Perylene in toluene</source>
        <translation>Perylen in Toluol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="31"/>
        <source>Potassium chromate in water</source>
        <translation>Kaliumchromat in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="32"/>
        <source>Potassium dichromate in water</source>
        <translation>Kaliumdichromat in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="33"/>
        <source>Potassium permanganate in water</source>
        <translation>Kaliumpermanganat in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="34"/>
        <source>Pyrene in cyclohexane</source>
        <translation>Pyren in Cyclohexan</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="35"/>
        <source>Pyrene in toluene</source>
        <translation>Pyren in Toluol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="36"/>
        <source>Rhodamine 6g in ethanol</source>
        <translation>Rhodamin 6G in Ethanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="37"/>
        <source>Rose bengal in ethanol</source>
        <translation>Bengalrosa in Ethanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="38"/>
        <source>Tartrazine in water</source>
        <translation>Tartrazin in Wasser</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="54"/>
        <source>Reference / Cyclohexane</source>
        <translation>Referenz / Cyclohexan</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="56"/>
        <source>Reference / Ethanol</source>
        <translation>Referenz / Ethanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="58"/>
        <source>Reference / Toluene</source>
        <translation>Referenz / Toluol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="60"/>
        <source>Reference / Water</source>
        <translation>Referenz / Wasser</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="94"/>
        <source>An unknown names no substance of the library.</source>
        <translation>Eine unbekannte Probe nennt keinen Stoff der Bibliothek.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="96"/>
        <source>An unknown&apos;s concentration must lie between 0 and 1 mol/L.</source>
        <translation>Die Konzentration einer unbekannten Probe muss zwischen 0 und 1 mol/L liegen.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="102"/>
        <source>A mixture is of two substances.</source>
        <translation>Ein Gemisch besteht aus zwei Stoffen.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="103"/>
        <source>An unknown of one substance names one substance.</source>
        <translation>Eine unbekannte Probe eines Stoffes nennt genau einen Stoff.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="109"/>
        <source>A mixture is of two different substances.</source>
        <translation>Ein Gemisch besteht aus zwei verschiedenen Stoffen.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="111"/>
        <source>The two substances of a mixture must share their solvent.</source>
        <translation>Die beiden Stoffe eines Gemischs müssen dasselbe Lösungsmittel haben.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="121"/>
        <source>An unknown to identify is one of two or more different substances offered.</source>
        <translation>Eine zu identifizierende Probe ist einer von zwei oder mehr angebotenen, verschiedenen Stoffen.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="126"/>
        <source>The tolerance must lie above 0 and at most 100 %.</source>
        <translation>Die Toleranz muss über 0 und höchstens 100 % betragen.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="128"/>
        <source>An assignment&apos;s number starts at 1.</source>
        <translation>Die Nummer einer Aufgabe beginnt bei 1.</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="72"/>
        <source>Instrument=%1 in %2 names no instrument, so the specified instrument is in use. Set Instrument=specified or Instrument=teaching there.</source>
        <translation>Instrument=%1 in %2 nennt kein Gerät, daher wird das Standardgerät verwendet. Setzen Sie dort Instrument=specified oder Instrument=teaching.</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="113"/>
        <source>instrument not recorded</source>
        <translation>Gerät nicht erfasst</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="115"/>
        <source>specified instrument</source>
        <translation>Standardgerät</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="119"/>
        <source>teaching instrument, %1 nm bandwidth, glass cuvette</source>
        <translation>Lehrgerät, %1 nm Bandbreite, Glasküvette</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="122"/>
        <source>teaching instrument, %1 nm bandwidth, plastic cuvette</source>
        <translation>Lehrgerät, %1 nm Bandbreite, Kunststoffküvette</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="127"/>
        <source>teaching instrument, %1 nm bandwidth, quartz cuvette</source>
        <translation>Lehrgerät, %1 nm Bandbreite, Quarzküvette</translation>
    </message>
</context>
<context>
    <name>orvane::ClassOverviewWindow</name>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="87"/>
        <source>Sessions from a Class Roster</source>
        <translation>Sitzungen aus einer Klassenliste</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="88"/>
        <source>Class roster (*.csv *.txt);;All files (*)</source>
        <translation>Klassenliste (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="55"/>
        <source>Short file</source>
        <translation>Datei zu kurz</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="56"/>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="57"/>
        <source>Unreadable</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="58"/>
        <source>Not a session</source>
        <translation>Keine Sitzung</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="59"/>
        <source>File creation failed.</source>
        <translation>Die Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="96"/>
        <source>Print Password Slips</source>
        <translation>Passwortzettel drucken</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="126"/>
        <source>Orvane 3 - Class Overview</source>
        <translation>Orvane 3 - Klassenübersicht</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="134"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="136"/>
        <source>Reference, names or material</source>
        <translation>Kennung, Namen oder Stoff</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Reference</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Student names</source>
        <translation>Schülernamen</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Material</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Stock solutions</source>
        <translation>Stammlösungen</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Dilutions</source>
        <translation>Verdünnungen</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Spectra</source>
        <translation>Spektren</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>Last saved</source>
        <translation>Zuletzt gespeichert</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>Open now on</source>
        <translation>Gerade geöffnet auf</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="160"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="161"/>
        <source>Export Class Results...</source>
        <translation>Klassenergebnisse exportieren...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="162"/>
        <source>New Password...</source>
        <translation>Neues Passwort...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="163"/>
        <source>Delete Session...</source>
        <translation>Sitzung löschen...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="164"/>
        <source>Sessions from Roster...</source>
        <translation>Sitzungen aus Klassenliste...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="165"/>
        <source>View Spectra...</source>
        <translation>Spektren ansehen...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="292"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="294"/>
        <source>%1: holds session %2</source>
        <translation>%1: enthält Sitzung %2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="304"/>
        <source>The Sessions folder cannot be read.</source>
        <translation>Der Ordner „Sessions“ kann nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="306"/>
        <source>Reading %1 of %n files...</source>
        <translation>
            <numerusform>Datei %1 von %n wird gelesen...</numerusform>
            <numerusform>Datei %1 von %n wird gelesen...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="308"/>
        <source>%n files in %1.</source>
        <translation>
            <numerusform>%n Datei in %1.</numerusform>
            <numerusform>%n Dateien in %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="448"/>
        <source>Class results written: %1 of %2.</source>
        <extracomment>%1 is &quot;%n spectra&quot;, %2 is &quot;%n sessions&quot;</extracomment>
        <translation>Klassenergebnisse gespeichert: %1 aus %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="449"/>
        <source>%n spectra</source>
        <translation>
            <numerusform>%n Spektrum</numerusform>
            <numerusform>%n Spektren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="450"/>
        <source>%n sessions</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="452"/>
        <source>%n files that are no readable session were left out.</source>
        <translation>
            <numerusform>%n Datei, die keine lesbare Sitzung ist, wurde ausgelassen.</numerusform>
            <numerusform>%n Dateien, die keine lesbaren Sitzungen sind, wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="512"/>
        <source>%n sessions created.</source>
        <translation>
            <numerusform>%n Sitzung erstellt.</numerusform>
            <numerusform>%n Sitzungen erstellt.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="377"/>
        <source>Delete the session file %1?<byte value="xd"/>
All the work saved in it will be lost.</source>
        <translation>Sitzungsdatei %1 löschen?<byte value="xd"/>
Die gesamte darin gespeicherte Arbeit geht verloren.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="379"/>
        <source>Delete the session file %1 of %2?<byte value="xd"/>
All the work saved in it will be lost.</source>
        <translation>Sitzungsdatei %1 von %2 löschen?<byte value="xd"/>
Die gesamte darin gespeicherte Arbeit geht verloren.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="383"/>
        <source>It is open now on %1.</source>
        <translation>Sie ist gerade auf %1 geöffnet.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="388"/>
        <source>The session file %1 could not be deleted.</source>
        <translation>Die Sitzungsdatei %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="399"/>
        <source>The session %1 cannot be read.</source>
        <translation>Die Sitzung %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="412"/>
        <source>Give the session %1 a new password?<byte value="xd"/>
The old password will no longer open it.</source>
        <translation>Der Sitzung %1 ein neues Passwort geben?<byte value="xd"/>
Mit dem alten Passwort lässt sie sich dann nicht mehr öffnen.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="416"/>
        <source>It is open now on %1: ask the student to log out first.</source>
        <translation>Sie ist gerade auf %1 geöffnet: Bitten Sie die Schüler, sich zuerst abzumelden.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="422"/>
        <source>The password of session %1 could not be changed.</source>
        <translation>Das Passwort der Sitzung %1 konnte nicht geändert werden.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="425"/>
        <source>The new password of session %1 is:<byte value="xd"/>
%2</source>
        <translation>Das neue Passwort der Sitzung %1 lautet:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="432"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Tabelle / CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="436"/>
        <source>The class results go to a .csv file, never over a session file.</source>
        <translation>Die Klassenergebnisse werden in eine .csv-Datei geschrieben, nie über eine Sitzungsdatei.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="466"/>
        <source>The roster %1 cannot be read.</source>
        <translation>Die Klassenliste %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="477"/>
        <source>No session was created: correct the roster and try again.</source>
        <translation>Es wurde keine Sitzung erstellt: Korrigieren Sie die Klassenliste und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="480"/>
        <source>Create these sessions?</source>
        <translation>Diese Sitzungen erstellen?</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="483"/>
        <source>%1 of them already exist: replacing them erases the work saved in them.</source>
        <translation>%1 davon gibt es bereits: Beim Ersetzen wird die darin gespeicherte Arbeit gelöscht.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="498"/>
        <source>These sessions were replaced and keep their new passwords:</source>
        <translation>Diese Sitzungen wurden ersetzt und behalten ihre neuen Passwörter:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="505"/>
        <source>No session was created.</source>
        <translation>Es wurde keine Sitzung erstellt.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="517"/>
        <source>Print the password slips to hand out?</source>
        <translation>Passwortzettel zum Austeilen drucken?</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="519"/>
        <source>Save the password slips to hand out as a PDF file?<byte value="xd"/>
The passwords are not kept anywhere else.</source>
        <translation>Passwortzettel zum Austeilen als PDF-Datei speichern?<byte value="xd"/>
Die Passwörter werden nirgendwo sonst aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="552"/>
        <source>your session</source>
        <translation>Ihre Sitzung</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="553"/>
        <source>Session reference:</source>
        <translation>Sitzungskennung:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="555"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="550"/>
        <source>(none)</source>
        <translation>(keins)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="556"/>
        <source>Student names:</source>
        <translation>Schülernamen:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="531"/>
        <source>Orvane 3 password slips</source>
        <translation>Orvane 3: Passwortzettel</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="614"/>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
</context>
<context>
    <name>orvane::SaveConflict</name>
    <message>
        <location filename="../src/app/program.cpp" line="36"/>
        <source> (it is open on %1)</source>
        <translation> (sie ist auf %1 geöffnet)</translation>
    </message>
    <message>
        <location filename="../src/app/program.cpp" line="39"/>
        <source>This session was saved elsewhere after you opened it%1.<byte value="xd"/>
Saving now replaces that work with yours.<byte value="xd"/>
Save your work anyway?</source>
        <translation>Diese Sitzung wurde nach dem Öffnen anderswo gespeichert%1.<byte value="xd"/>
Wenn Sie jetzt speichern, ersetzt Ihre Arbeit die dortige.<byte value="xd"/>
Ihre Arbeit trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>orvane::SessionSpectraWindow</name>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="28"/>
        <source>Material</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="48"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="77"/>
        <source>Orvane 3 - Spectra of %1 (read only)</source>
        <translation>Orvane 3 - Spektren von %1 (schreibgeschützt)</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="100"/>
        <source>%1: %2 mol/L</source>
        <translation>%1: %2 mol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="104"/>
        <source>No spectrum measured.</source>
        <translation>Kein Spektrum gemessen.</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="105"/>
        <source>Measurements %1</source>
        <translation>Messungen %1</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMEX</name>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="56"/>
        <source>The report file could not be created:<byte value="xd"/>
%1<byte value="xd"/>
Check that the folder exists and that you may write to it.</source>
        <translation>Die Berichtsdatei konnte nicht erstellt werden:<byte value="xd"/>
%1<byte value="xd"/>
Prüfen Sie, ob der Ordner existiert und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="61"/>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="64"/>
        <source>The report file could not be replaced:<byte value="xd"/>
%1<byte value="xd"/>
You may not change this file (it is read-only or belongs to someone else).<byte value="xd"/>
Choose another name.</source>
        <translation>Die Berichtsdatei konnte nicht ersetzt werden:<byte value="xd"/>
%1<byte value="xd"/>
Sie dürfen diese Datei nicht ändern (sie ist schreibgeschützt oder gehört jemand anderem).<byte value="xd"/>
Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="69"/>
        <source>The report file could not be written:<byte value="xd"/>
%1<byte value="xd"/>
No report was saved.</source>
        <translation>Die Berichtsdatei konnte nicht geschrieben werden:<byte value="xd"/>
%1<byte value="xd"/>
Es wurde kein Bericht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="73"/>
        <source>Tevra - Orvane 3 - Export</source>
        <translation>Tevra - Orvane 3 - Export</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="87"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>Die Exportfunktion gibt Angaben zu den einzelnen Messabschnitten als „.txt“- oder „.csv“-Datei aus. „.csv“-Dateien
lassen sich in Tabellenkalkulationen öffnen. Kreuzen Sie Abschnitte an und klicken Sie dann auf &lt;Exportieren&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="103"/>
        <source>Select all</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="105"/>
        <source>Clear all</source>
        <translation>Keine wählen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="140"/>
        <source>%1, measurement %2</source>
        <translation>%1, Messung %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="146"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="148"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="187"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Tabelle / CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="187"/>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMME</name>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="43"/>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Probe laden / Referenz laden:<byte value="xd"/>
<byte value="xd"/>
Mit diesen Schaltflächen setzen Sie eine Küvette mit Flüssigkeit in das Absorptionsspektrometer ein.<byte value="xd"/>
Bei „Referenz laden“ enthält die Küvette das Lösungsmittel (Vergleichslösung), in diesem Versuch<byte value="xd"/>
%1. Bei „Probe laden“ wird die bei der Herstellung der Lösungen angesetzte Lösung<byte value="xd"/>
eingesetzt.<byte value="xd"/>
<byte value="xd"/>
Wellenlängen-Scan:<byte value="xd"/>
<byte value="xd"/>
Hiermit messen Sie das Absorptionsspektrum der eingesetzten Küvette. Wurde eine Referenz<byte value="xd"/>
gemessen, wird sie von den folgenden Messungen der Probe abgezogen; so werden Küvette und<byte value="xd"/>
Lösungsmittel korrigiert. Andernfalls ist die Extinktion der Referenz null, was der Messung<byte value="xd"/>
mit Luft als Referenz entspricht.<byte value="xd"/>
<byte value="xd"/>
Einzelwellenlänge:<byte value="xd"/>
<byte value="xd"/>
Hiermit beobachten Sie eine einzelne Wellenlänge und untersuchen Extinktion und Transmission.<byte value="xd"/>
Mit verschiedenen Integrationszeiten können Sie die Präzision der Messungen verbessern.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="106"/>
        <source>cyclohexane</source>
        <extracomment>A solvent named in the measurement help&apos;s running text (&quot;… in this experiment is %1.&quot;)</extracomment>
        <translation>Cyclohexan</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="107"/>
        <source>ethanol</source>
        <translation>Ethanol</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="108"/>
        <source>toluene</source>
        <translation>Toluol</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="109"/>
        <source>water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="129"/>
        <source>Tevra - Orvane 3 - Measurement</source>
        <translation>Tevra - Orvane 3 - Messung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="162"/>
        <source>Load Sample</source>
        <translation>Probe laden</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="164"/>
        <source>Load Reference</source>
        <translation>Referenz laden</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="176"/>
        <source>Wavelength Scan</source>
        <translation>Wellenlängen-Scan</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="178"/>
        <source>Single Wavelength</source>
        <translation>Einzelwellenlänge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="195"/>
        <source>Lamps On/Off</source>
        <translation>Lampen an/aus</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="197"/>
        <source> Ultraviolet</source>
        <translation> Ultraviolett</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="199"/>
        <source> Visible</source>
        <translation> Sichtbar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="204"/>
        <source>Temperature Control</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="206"/>
        <source>Target</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="220"/>
        <source>Restart</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="222"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="373"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="230"/>
        <source>Spectral library: %1</source>
        <translation>Spektrenbibliothek: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="298"/>
        <source>Wavelength Scan Control (nm)</source>
        <translation>Wellenlängenbereich (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="302"/>
        <source>nm  to</source>
        <translation>nm  bis</translation>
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
        <translation>Möglicher Scanbereich<byte value="xd"/>
Min = 200,  Max = 800.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="319"/>
        <source>Scan Speed</source>
        <translation>Scangeschwindigkeit</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="321"/>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="323"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="325"/>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="329"/>
        <source>Measurement Mode</source>
        <translation>Messmodus</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="331"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="870"/>
        <source>Absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="333"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="870"/>
        <source>Transmittance</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="339"/>
        <source>Cursor (nm)</source>
        <translation>Cursor (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="359"/>
        <source>Abs = 0.0000</source>
        <translation>E = 0,0000</translation>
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
        <translation>Scan</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="375"/>
        <source>Save and Return</source>
        <translation>Speichern/Zurück</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="389"/>
        <source>Wavelength scan</source>
        <translation>Wellenlängen-Scan</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="390"/>
        <source>Target temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="390"/>
        <source>In degrees Celsius, from 10 to 30; Enter sets it.</source>
        <translation>In Grad Celsius, von 10 bis 30; die Eingabetaste übernimmt den Wert.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="391"/>
        <source>Temperature lamp</source>
        <translation>Temperaturlampe</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="392"/>
        <source>Green at the target temperature; blinks red while the holder heats or cools.</source>
        <translation>Grün bei Solltemperatur; blinkt rot, während der Küvettenhalter heizt oder kühlt.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="393"/>
        <source>Scan start</source>
        <translation>Scan-Anfang</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="394"/>
        <source>Scan end</source>
        <translation>Scan-Ende</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="395"/>
        <source>Cursor wavelength</source>
        <translation>Cursor-Wellenlänge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="397"/>
        <source>Move cursor</source>
        <translation>Cursor verschieben</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="874"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="398"/>
        <source>Spectrum plot</source>
        <translation>Spektrumdiagramm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="399"/>
        <source>The measured spectrum against wavelength, with the cursor line.</source>
        <translation>Das gemessene Spektrum gegen die Wellenlänge, mit der Cursorlinie.</translation>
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
        <translation>Min: 10    Max: 30</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="546"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="549"/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="590"/>
        <source>Reference not measured.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Referenz nicht gemessen.<byte value="xd"/>
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="595"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="607"/>
        <source>Loaded: %1</source>
        <translation>Eingesetzt: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="612"/>
        <source>One or more lamps is off.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Mindestens eine Lampe ist aus.<byte value="xd"/>
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="621"/>
        <source>Not available for this experiment</source>
        <translation>Für diesen Versuch nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="636"/>
        <source>Error in wavelength values.</source>
        <translation>Fehler in den Wellenlängenwerten.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="697"/>
        <source>DegC: %1</source>
        <translation>°C: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="703"/>
        <source>Scan complete</source>
        <translation>Scan abgeschlossen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="723"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>Messung unterhalb des Wellenlängenbereichs der Referenz nicht möglich.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="741"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>Messung oberhalb des Wellenlängenbereichs der Referenz nicht möglich.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="764"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="869"/>
        <source>%1 against wavelength; cursor at %2 nm, %3, %4.</source>
        <translation>%1 gegen Wellenlänge; Cursor bei %2 nm, %3, %4.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="249"/>
        <source>Bandwidth</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="251"/>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="254"/>
        <source>Cuvette</source>
        <translation>Küvette</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="255"/>
        <source>Quartz</source>
        <translation>Quarz</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="256"/>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="257"/>
        <source>Plastic</source>
        <translation>Kunststoff</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMMS</name>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="41"/>
        <source>You need to select a flask size.</source>
        <translation>Sie müssen einen Messkolben auswählen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="42"/>
        <source>You need more than 1.0 mg.</source>
        <translation>Sie benötigen mehr als 1,0 mg.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="43"/>
        <source>You need more than 1.0 ml.</source>
        <translation>Sie benötigen mehr als 1,0 ml.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="44"/>
        <source>You need to select a pipette volume.</source>
        <translation>Sie müssen ein Pipettenvolumen auswählen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="45"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="61"/>
        <source>no liquid in the flask</source>
        <translation>keine Flüssigkeit im Kolben</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="63"/>
        <source>liquid at the mark</source>
        <translation>Flüssigkeit auf der Marke</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="66"/>
        <source>liquid just below the mark</source>
        <translation>Flüssigkeit knapp unter der Marke</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="67"/>
        <source>liquid about %1 mm below the mark</source>
        <translation>Flüssigkeit etwa %1 mm unter der Marke</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="70"/>
        <source>liquid just above the mark</source>
        <translation>Flüssigkeit knapp über der Marke</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="71"/>
        <source>liquid about %1 mm above the mark</source>
        <translation>Flüssigkeit etwa %1 mm über der Marke</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="78"/>
        <source>Tevra - Orvane 3 - Solutions Preparation</source>
        <translation>Tevra - Orvane 3 - Herstellung der Lösungen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="142"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="318"/>
        <source>Dilution - %1</source>
        <translation>Verdünnung - %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="146"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="181"/>
        <source>Select Flask Size</source>
        <translation>Messkolben wählen</translation>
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
        <translation>Einwaage (mg)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="155"/>
        <source>Add solute</source>
        <translation>Einwiegen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="157"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="172"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="199"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="168"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="195"/>
        <source>Fill Flask</source>
        <translation>Messkolben auffüllen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="170"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="197"/>
        <source>Add solvent</source>
        <translation>Auffüllen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="188"/>
        <source>Pipette Stock Solution</source>
        <translation>Stammlösung pipettieren</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="225"/>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="227"/>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="231"/>
        <source>Restart</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="233"/>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="235"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="237"/>
        <source>Save and Return</source>
        <translation>Speichern/Zurück</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="249"/>
        <source>Stock flask size</source>
        <translation>Messkolbengröße Stammlösung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="250"/>
        <source>Dilution flask size</source>
        <translation>Messkolbengröße Verdünnung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="251"/>
        <source>Pipette volume</source>
        <translation>Pipettenvolumen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="253"/>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="254"/>
        <source>From %1 to %2; the arrow and page keys change it one step.</source>
        <translation>Von %1 bis %2; Pfeil- und Bildtasten ändern sie um eine Stufe.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="255"/>
        <source>Flask view</source>
        <translation>Ansicht des Messkolbens</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="54"/>
        <source>The volumetric flask on the bench, with its graduation mark; the liquid rises in it while solvent is added.</source>
        <translation>Der Messkolben auf dem Labortisch mit seinem Eichstrich; die Flüssigkeit steigt darin, während Lösungsmittel zugegeben wird.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="256"/>
        <source>Solute heap</source>
        <translation>Stoffhäufchen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="257"/>
        <source>The solute weighed into the flask; it grows while solute is added.</source>
        <translation>Der in den Messkolben eingewogene Stoff; das Häufchen wächst, während Stoff zugegeben wird.</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMRS</name>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="244"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>A</source>
        <translation>E</translation>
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
        <translation>Mit y-Abschnitt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="296"/>
        <source>A = εc + b</source>
        <translation>E = εc + b</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="297"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="384"/>
        <source>Through origin</source>
        <translation>Ursprungsgerade</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="297"/>
        <source>A = εc</source>
        <translation>E = εc</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="300"/>
        <source>no spread in c</source>
        <translation>alle c gleich</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="300"/>
        <source>too few points</source>
        <translation>zu wenige Punkte</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="336"/>
        <source>Library ε (%2): %1 L mol⁻¹ cm⁻¹</source>
        <translation>ε der Bibliothek (%2): %1 L mol⁻¹ cm⁻¹</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="338"/>
        <source>with intercept</source>
        <translation>mit y-Abschnitt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="339"/>
        <source>through origin</source>
        <translation>durch Ursprung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="342"/>
        <source>%1 % %2</source>
        <translation>%1 % %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="390"/>
        <source>%1: no line</source>
        <translation>%1: keine Gerade</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="398"/>
        <source>Not scanned here</source>
        <translation>Hier nicht gescannt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="399"/>
        <source>Absorbance above 1.5</source>
        <translation>Extinktion über 1,5</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="400"/>
        <source>Near the noise floor</source>
        <translation>Nahe der Rauschgrenze</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="436"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="740"/>
        <source>Typed absorbance</source>
        <translation>Eingegebene Extinktion</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="437"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="739"/>
        <source>Measurement %1</source>
        <translation>Messung %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="504"/>
        <source>Enter a range of whole nanometres from 200 to 800,<byte value="xd"/>
at least 10 nm wide.</source>
        <translation>Geben Sie einen Bereich in ganzen Nanometern von 200 bis 800 ein,<byte value="xd"/>
mindestens 10 nm breit.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="507"/>
        <source>Enter a wavelength from 200 to 800 nm.</source>
        <translation>Geben Sie eine Wellenlänge von 200 bis 800 nm ein.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="515"/>
        <source>Enter the unknown&apos;s absorbance as a number.</source>
        <translation>Geben Sie die Extinktion der unbekannten Probe als Zahl ein.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="518"/>
        <source>The file could not be created:<byte value="xd"/>
%1<byte value="xd"/>
Check that the folder exists and that you may write to it.</source>
        <translation>Die Datei konnte nicht erstellt werden:<byte value="xd"/>
%1<byte value="xd"/>
Prüfen Sie, ob der Ordner existiert und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="522"/>
        <source>The file could not be written:<byte value="xd"/>
%1<byte value="xd"/>
Nothing was saved.</source>
        <translation>Die Datei konnte nicht geschrieben werden:<byte value="xd"/>
%1<byte value="xd"/>
Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="526"/>
        <source>Tevra - Orvane 3 - Results</source>
        <translation>Tevra - Orvane 3 - Ergebnisse</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="556"/>
        <source>Material:</source>
        <translation>Stoff:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="560"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="868"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1136"/>
        <source>Absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="560"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="868"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1136"/>
        <source>Transmittance</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="563"/>
        <source>Range (nm):</source>
        <translation>nm-Bereich:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="597"/>
        <source>Wavelength (nm):</source>
        <translation>Wellenlänge (nm):</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="601"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="680"/>
        <source>Use Cursor</source>
        <translation>Vom Cursor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="603"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="681"/>
        <source>Peak</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <source>Residual</source>
        <translation>Residuum</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="640"/>
        <source>Unknown:</source>
        <translation>Unbekannt:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="645"/>
        <source>absorbance</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="649"/>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="651"/>
        <source>Save Table</source>
        <translation>Tab. speichern</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="653"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="659"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="668"/>
        <source>Plot shows</source>
        <translation>Diagramm zeigt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="669"/>
        <source>Range start (nm)</source>
        <translation>Bereichsanfang (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="670"/>
        <source>Range end (nm)</source>
        <translation>Bereichsende (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="671"/>
        <source>Spectra</source>
        <translation>Spektren</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="672"/>
        <source>Measured spectra of the material with their molar concentrations; check a spectrum to show it and use it in the calibration.</source>
        <translation>Gemessene Spektren des Stoffs mit ihren Konzentrationen in mol/L; kreuzen Sie ein Spektrum an, um es anzuzeigen und für die Kalibrierung zu verwenden.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="674"/>
        <source>Spectra plot</source>
        <translation>Spektrendiagramm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="676"/>
        <source>Calibration points</source>
        <translation>Kalibrierpunkte</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="676"/>
        <source>Check a point to use it in the fit.</source>
        <translation>Kreuzen Sie einen Punkt an, um ihn für die Kalibriergerade zu verwenden.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="677"/>
        <source>Calibration plot</source>
        <translation>Kalibrierdiagramm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="679"/>
        <source>Unknown absorbance</source>
        <translation>Extinktion der unbekannten Probe</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="680"/>
        <source>Calibrate at the cursor&apos;s wavelength</source>
        <translation>Bei der Wellenlänge des Cursors kalibrieren</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="687"/>
        <source>Calibration point columns</source>
        <translation>Spalten der Kalibrierpunkte</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="689"/>
        <source>%1 scroll bar</source>
        <translation>%1, Bildlaufleiste</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="690"/>
        <source>%1 sideways scroll bar</source>
        <translation>%1, horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="719"/>
        <source>Spectra: %1</source>
        <translation>Spektren: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="737"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="819"/>
        <source>R²</source>
        <translation>R²</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="825"/>
        <source>Intercept ± u: %1</source>
        <translation>y-Abschnitt ± u: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="830"/>
        <source>No spectrum has been measured yet.</source>
        <translation>Es wurde noch kein Spektrum gemessen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="860"/>
        <source>measurement %1 %2</source>
        <translation>Messung %1 %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="862"/>
        <source>not scanned</source>
        <translation>nicht gescannt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="863"/>
        <source>Cursor %1 nm</source>
        <translation>Cursor %1 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="867"/>
        <source>%1 against wavelength, %2 to %3 nm. %4: %5.</source>
        <translation>%1 gegen Wellenlänge, %2 bis %3 nm. %4: %5.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="870"/>
        <source>no spectrum shown</source>
        <translation>kein Spektrum angezeigt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="871"/>
        <source>Absorbance against concentration at %1 nm, %2 points used.</source>
        <translation>Extinktion gegen Konzentration bei %1 nm, %2 Punkte verwendet.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="996"/>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="996"/>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Grafik (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1008"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Tabelle / CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1033"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1058"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1193"/>
        <source>Orvane 3 results</source>
        <translation>Orvane 3: Ergebnisse</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1057"/>
        <source>Orvane 3 results - %1</source>
        <translation>Orvane 3: Ergebnisse - %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1062"/>
        <source>Session %1</source>
        <translation>Sitzung %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1135"/>
        <source>%1 against wavelength (nm); dashed: calibration wavelength %2 nm</source>
        <translation>%1 gegen Wellenlänge (nm); gestrichelt: Kalibrierwellenlänge %2 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1075"/>
        <source>Calibration at %1 nm, 1 cm cell</source>
        <translation>Kalibrierung bei %1 nm, 1-cm-Küvette</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1082"/>
        <source>* left out of the fit</source>
        <translation>* nicht in die Kalibriergerade einbezogen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1083"/>
        <source>ε in L mol⁻¹ cm⁻¹</source>
        <translation>ε in L mol⁻¹ cm⁻¹</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1085"/>
        <source>%1: ε = %2</source>
        <translation>%1: ε = %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1086"/>
        <source>%1: ε = %2, intercept %3, R² %4</source>
        <translation>%1: ε = %2, y-Abschnitt %3, R² %4</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1093"/>
        <source>Unknown (%1, A = %2)</source>
        <translation>Unbekannt (%1, E = %2)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="328"/>
        <source>%1 in use</source>
        <translation>%1 in Gebrauch</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="331"/>
        <source>%1 in use, editions mixed</source>
        <translation>%1 in Gebrauch, Ausgaben gemischt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="345"/>
        <source>Fit − library: %1</source>
        <translation>Anpassung − Bibliothek: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="681"/>
        <source>Calibrate at the band maximum of the usable readings</source>
        <translation>Beim Bandenmaximum der verwertbaren Messwerte kalibrieren</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="682"/>
        <source>u: standard uncertainty (one standard deviation). 95 %: the interval ± t × u, Student&apos;s t for n − 2 degrees of freedom with an intercept, n − 1 through the origin. R²: centred with an intercept, uncentred through the origin.</source>
        <translation>u: Standardunsicherheit (eine Standardabweichung). 95 %: das Intervall ± t × u, t nach Student mit n − 2 Freiheitsgraden mit y-Abschnitt, n − 1 durch den Ursprung. R²: zentriert mit y-Abschnitt, unzentriert durch den Ursprung.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="764"/>
        <source>%1   %2 µmol/L</source>
        <translation>%1   %2 µmol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="771"/>
        <source>Measurement %1, %2 µmol/L</source>
        <translation>Messung %1, %2 µmol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="819"/>
        <source>ε ± u, 95 % (L mol⁻¹ cm⁻¹)</source>
        <translation>ε ± u, 95 % (L mol⁻¹ cm⁻¹)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="312"/>
        <source>%1 uncentred</source>
        <translation>%1 unzentriert</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="312"/>
        <source>%1 centred</source>
        <translation>%1 zentriert</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="325"/>
        <source>%1, as measured</source>
        <translation>%1, wie gemessen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="377"/>
        <source>%1: no concentration read back</source>
        <translation>%1: keine Konzentration abgelesen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="386"/>
        <source>%1: c = %2 µmol/L, u %3, 95 % ±%4</source>
        <translation>%1: c = %2 µmol/L, u %3, 95 % ±%4</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="401"/>
        <source>Reference too dark here</source>
        <translation>Referenz hier zu dunkel</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="402"/>
        <source>Too little light: a lamp was off</source>
        <translation>Zu wenig Licht: eine Lampe war aus</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="403"/>
        <source>Bent by stray light here</source>
        <translation>Hier durch Streulicht verfälscht</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="404"/>
        <source>Saturated</source>
        <translation>Gesättigt</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="405"/>
        <source>Outside the calibration range: extrapolated</source>
        <translation>Außerhalb des Kalibrierbereichs: extrapoliert</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="423"/>
        <source>dashed: band maximum of the usable readings</source>
        <translation>gestrichelt: Bandenmaximum der verwertbaren Messwerte</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="425"/>
        <source>dashed: no band with two usable readings</source>
        <translation>gestrichelt: keine Bande mit zwei verwertbaren Messwerten</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="427"/>
        <source>dashed: typed wavelength</source>
        <translation>gestrichelt: eingegebene Wellenlänge</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="429"/>
        <source>dashed: taken from the cursor</source>
        <translation>gestrichelt: vom Cursor übernommen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="510"/>
        <source>No wavelength in the range has usable readings (scanned, below 1.5,<byte value="xd"/>
above the noise floor) at two calibration points.<byte value="xd"/>
Type a wavelength, or choose another range or other spectra.</source>
        <translation>Keine Wellenlänge im Bereich hat verwertbare Messwerte (gescannt, unter 1,5,<byte value="xd"/>
über der Rauschgrenze) bei zwei Kalibrierpunkten.<byte value="xd"/>
Geben Sie eine Wellenlänge ein oder wählen Sie einen anderen Bereich oder andere Spektren.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1010"/>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Arbeitsmappe (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSC</name>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="37"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Ungültiger Lehrkraft-Login.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="38"/>
        <source>Invalid Student Login.</source>
        <translation>Ungültiger Schüler-Login.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="40"/>
        <source>This will reset the stock solution. It will also delete<byte value="xd"/>
all measurements made using the stock solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Damit wird die Stammlösung zurückgesetzt. Dabei werden auch<byte value="xd"/>
alle mit der Stammlösung durchgeführten Messungen gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="43"/>
        <source>This will delete the solution. It will also delete<byte value="xd"/>
any measurement made using the solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Damit wird die Lösung gelöscht. Dabei wird auch jede<byte value="xd"/>
mit der Lösung durchgeführte Messung gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="46"/>
        <source>This will delete the measurements<byte value="xd"/>
Are you sure?</source>
        <translation>Damit werden die Messungen gelöscht<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="48"/>
        <source>This will erase all data.<byte value="xd"/>
Are you sure?</source>
        <translation>Damit werden alle Daten gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="50"/>
        <source>This will end your session.<byte value="xd"/>
Are you sure?</source>
        <translation>Damit wird Ihre Sitzung beendet.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="52"/>
        <source>This will end the program.<byte value="xd"/>
Are you sure?</source>
        <translation>Damit wird das Programm beendet.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="54"/>
        <source>Supervisor logins are refused on this computer:<byte value="xd"/>
%1.<byte value="xd"/>
Run &quot;orvane3-supervisor check&quot; in the working folder for help.</source>
        <translation>Lehrkraft-Logins sind auf diesem Computer gesperrt:<byte value="xd"/>
%1.<byte value="xd"/>
Hilfe erhalten Sie mit „orvane3-supervisor check“ im Arbeitsordner.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="75"/>
        <source>Your work in this session was not saved.<byte value="xd"/>
If you log out now, it is lost.<byte value="xd"/>
Log out anyway?</source>
        <translation>Ihre Arbeit in dieser Sitzung wurde nicht gespeichert.<byte value="xd"/>
Wenn Sie sich jetzt abmelden, geht sie verloren.<byte value="xd"/>
Trotzdem abmelden?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="79"/>
        <source>The session file cannot be read.<byte value="xd"/>
Ask your supervisor to check it.</source>
        <translation>Die Sitzungsdatei kann nicht gelesen werden.<byte value="xd"/>
Bitten Sie Ihre Lehrkraft, sie zu prüfen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="82"/>
        <source>Other computers cannot be shown that this session is open here:<byte value="xd"/>
an old lock file is in the way (%1).<byte value="xd"/>
Ask your supervisor to remove it.</source>
        <translation>Andere Computer können nicht erfahren, dass diese Sitzung hier geöffnet ist:<byte value="xd"/>
Eine alte Sperrdatei ist im Weg (%1).<byte value="xd"/>
Bitten Sie Ihre Lehrkraft, sie zu löschen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="87"/>
        <source>The last save of this session was cut short.<byte value="xd"/>
Your work was restored from the complete copy that save kept.</source>
        <translation>Das letzte Speichern dieser Sitzung wurde unterbrochen.<byte value="xd"/>
Ihre Arbeit wurde aus der vollständigen Kopie wiederhergestellt, die dabei angelegt wurde.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="91"/>
        <source>This session is already open on %1.<byte value="xd"/>
If it is open twice, one computer&apos;s work can undo the other&apos;s.<byte value="xd"/>
Open it here anyway?</source>
        <translation>Diese Sitzung ist bereits auf %1 geöffnet.<byte value="xd"/>
Ist sie doppelt geöffnet, kann die Arbeit an einem Computer die am anderen zunichtemachen.<byte value="xd"/>
Trotzdem hier öffnen?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="102"/>
        <source>Don&apos;t forget to read the pdf file:
&quot;Getting Started&quot;, available from the
START menu in the Tevra folder.</source>
        <extracomment>The help beside the login. Names in quotes and &lt;…&gt; are the screen&apos;s own labels and buttons: use their translations. Lines may be broken anywhere.</extracomment>
        <translation>Lesen Sie unbedingt die PDF-Datei „Getting Started“, zu finden im START-Menü im Ordner Tevra.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="105"/>
        <source>ADVICE FOR DEMO</source>
        <translation>HINWEISE ZUR DEMO</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="106"/>
        <source>To run the demonstration session,
use &quot;Session Reference&quot; = &quot;DEMO&quot; 
and leave the &quot;Password&quot; blank (i.e.
no password). To start, press the
&lt;Student Login&gt; button.</source>
        <translation>Für die Demo-Sitzung verwenden Sie „Sitzungskennung“ = „DEMO“ und lassen das „Passwort“ leer (d.&#xa0;h. kein Passwort). Klicken Sie zum Start auf die Schaltfläche &lt;Schüler-Login&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="111"/>
        <source>ADVICE FOR STUDENTS</source>
        <translation>HINWEISE FÜR SCHÜLER</translation>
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
        <translation>Ihre Lehrkraft hat eine Sitzungsdatei eigens für Sie erstellt. Um Ihre Messsitzung zu starten, geben Sie die Ihnen mitgeteilte „Sitzungskennung“ und das „Passwort“ ein und klicken Sie dann auf die Schaltfläche &lt;Schüler-Login&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="119"/>
        <source>ADVICE FOR SUPERVISORS</source>
        <translation>HINWEISE FÜR LEHRKRÄFTE</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="120"/>
        <source>When you login as a supervisor, you
can create session files tailored for
individual students.</source>
        <translation>Wenn Sie sich als Lehrkraft anmelden, können Sie für einzelne Schüler eigene Sitzungsdateien erstellen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="127"/>
        <source>Tevra - Orvane 3 - Session Control</source>
        <translation>Tevra - Orvane 3 - Sitzungssteuerung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="183"/>
        <source>Session reference:</source>
        <extracomment>The name of the student&apos;s session file, given by the supervisor.</extracomment>
        <translation>Sitzungskennung:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="185"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="187"/>
        <source>Student name:</source>
        <translation>Schülername:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="203"/>
        <source>Supervisor Login</source>
        <translation>Lehrkraft-Login</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="205"/>
        <source>Student Login</source>
        <translation>Schüler-Login</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="208"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <translation>Schritt 1 - Stoff wählen und Stammlösung herstellen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="213"/>
        <source>Stock solution prepared</source>
        <translation>Stammlösung fertig</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="216"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="235"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="243"/>
        <source>Go</source>
        <extracomment>Starts a step of the work plan (a short button).</extracomment>
        <translation>Los</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="219"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="237"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="245"/>
        <source>View</source>
        <extracomment>Shows a finished step without changing it (a short button).</extracomment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="221"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="239"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="247"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="224"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <translation>Schritt 2 - Probelösung herstellen und messen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="231"/>
        <source>Measurement number (01 to 10)</source>
        <translation>Messung Nr. (01 bis 10)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="233"/>
        <source>Dilution prepared</source>
        <translation>Verdünnung fertig</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="241"/>
        <source>Spectrum measured</source>
        <translation>Spektrum gemessen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="254"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="256"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="259"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="262"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="264"/>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="273"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="291"/>
        <source>Sample</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="295"/>
        <source>%1 — stock solution</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption (&quot;Go&quot;, &quot;View&quot;, &quot;Delete&quot;).</extracomment>
        <translation>%1 — Stammlösung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="297"/>
        <source>%1 — dilution</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption.</extracomment>
        <translation>%1 — Verdünnung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="299"/>
        <source>%1 — spectrum</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption.</extracomment>
        <translation>%1 — Spektrum</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="458"/>
        <source>another computer</source>
        <translation>einem anderen Computer</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="563"/>
        <source>Spectral library: %1.</source>
        <translation>Spektrenbibliothek: %1.</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSP</name>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="33"/>
        <source>Orvane 3 product picture</source>
        <translation>Produktbild Orvane 3</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="34"/>
        <source>An absorption spectrum with two bands over the visible range, and a cuvette in the light beam.</source>
        <translation>Ein Absorptionsspektrum mit zwei Banden im sichtbaren Bereich und eine Küvette im Lichtstrahl.</translation>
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
        <translation>Laden:</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="63"/>
        <source>Absorption Spectra of a Selection of Materials.</source>
        <translation>Absorptionsspektren ausgewählter Stoffe.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="153"/>
        <source>wavelength / nm</source>
        <translation>Wellenlänge / nm</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="158"/>
        <source>absorbance</source>
        <translation>Extinktion</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSU</name>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="27"/>
        <source>A session file with this reference already exists.<byte value="xd"/>
Replacing it will erase all the work saved in it.<byte value="xd"/>
Are you sure?</source>
        <translation>Eine Sitzungsdatei mit dieser Kennung gibt es bereits.<byte value="xd"/>
Wenn Sie sie ersetzen, wird die gesamte darin gespeicherte Arbeit gelöscht.<byte value="xd"/>
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="31"/>
        <source>Orvane 3 - Supervisor Screen</source>
        <translation>Orvane 3 - Lehrkraftbereich</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="46"/>
        <source>Supervisor Session Creation Screen</source>
        <translation>Sitzungen erstellen (Lehrkraft)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="58"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <translation>Für jeden Schüler oder jede Schülergruppe, die den Versuch durchführt, kann eine
eigene Sitzung erstellt werden. Füllen Sie dazu einfach das Formular unten aus
und klicken Sie dann auf die Schaltfläche &lt;Sitzungsdatei erstellen&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="79"/>
        <source>Session reference</source>
        <translation>Sitzungskennung</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="84"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="88"/>
        <source>Student name</source>
        <translation>Schülername</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="93"/>
        <source>Generate session file</source>
        <translation>Sitzungsdatei erstellen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="100"/>
        <source>Save Text Record</source>
        <translation>Textprotokoll speichern</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="107"/>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="115"/>
        <source>Class Overview</source>
        <translation>Klassenübersicht</translation>
    </message>
</context>
<context>
    <name>orvane::TvrForm</name>
    <message>
        <location filename="../src/app/tvr_b03.cpp" line="242"/>
        <source>The &quot;Getting Started&quot; guide could not be opened.<byte value="xd"/>
It is the file Getting_Started.pdf in the program&apos;s documentation.</source>
        <translation>Die Anleitung „Getting Started“ konnte nicht geöffnet werden.<byte value="xd"/>
Es ist die Datei Getting_Started.pdf in der Dokumentation des Programms.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03.cpp" line="252"/>
        <source>No PDF viewer could open the &quot;Getting Started&quot; guide.<byte value="xd"/>
The guide is the file<byte value="xd"/>
%1<byte value="xd"/>
Open it from a file manager with any PDF viewer, or ask the administrator to install one (such as Evince or Okular).</source>
        <translation>Kein PDF-Betrachter konnte die Anleitung „Getting Started“ öffnen.<byte value="xd"/>
Die Anleitung ist die Datei<byte value="xd"/>
%1<byte value="xd"/>
Öffnen Sie sie im Dateimanager mit einem beliebigen PDF-Betrachter, oder bitten Sie die Administration, einen zu installieren (etwa Evince oder Okular).</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_form.cpp" line="82"/>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
</context>
</TS>
