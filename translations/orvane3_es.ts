<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CoreMessages</name>
    <message>
        <location filename="../src/session/session_creation.h" line="18"/>
        <source>Invalid filename.</source>
        <translation>Nombre de archivo no válido.</translation>
    </message>
    <message>
        <location filename="../src/session/session_creation.h" line="19"/>
        <source>Session file created.</source>
        <translation>Archivo de sesión creado.</translation>
    </message>
    <message>
        <location filename="../src/session/session_file.h" line="168"/>
        <source>File creation failed.</source>
        <translation>No se pudo crear el archivo.</translation>
    </message>
    <message>
        <location filename="../src/session/session_file.h" line="170"/>
        <source>File creation failed: the session file is in use on another computer. Your work is still here; save again in a moment.</source>
        <translation>No se pudo crear el archivo: el archivo de sesión está en uso en otro ordenador. Tu trabajo sigue aquí; vuelve a guardar en un momento.</translation>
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
        <translation>Orvane 3, versión %1
Un simulador didáctico de espectroscopia de absorción ultravioleta-visible.

%2
Con licencia %3 (%4):
puede compartirlo y modificarlo según sus términos. Se ofrece SIN NINGUNA GARANTÍA.
%5

Hecho con Qt, libsodium y libxlsxwriter.
Fuentes: Tahoma de Wine, Liberation Sans, DejaVu Sans.
Pulse F1 en cualquier pantalla para abrir la guía &quot;Getting Started&quot;.
</translation>
    </message>
    <message>
        <location filename="../src/session/session_lock.h" line="111"/>
        <source>%1 (user %2) since %3</source>
        <translation>%1 (usuario %2) desde %3</translation>
    </message>
    <message>
        <location filename="../src/session/session_lock.h" line="112"/>
        <source>an unknown computer</source>
        <translation>un ordenador desconocido</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="120"/>
        <source>%1 is a broken link; remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 es un enlace roto; bórrelo y vuelva a configurar el acceso de profesor con orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="124"/>
        <source>%1 is not a regular file; remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 no es un archivo normal; bórrelo y vuelva a configurar el acceso de profesor con orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="129"/>
        <source>%1 may be changed by other users; make it writable by its owner only (chmod 600 %1)</source>
        <translation>%1 puede ser modificado por otros usuarios; haga que solo su propietario pueda escribir en él (chmod 600 %1)</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="137"/>
        <source>the folder of %1 cannot be examined</source>
        <translation>no se puede examinar la carpeta de %1</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="141"/>
        <source>the folder holding %1 may be changed by other users, who could replace the file; make the folder writable by its owner only (chmod go-w) and keep the Sessions folder for the class</source>
        <translation>la carpeta que contiene %1 puede ser modificada por otros usuarios, que podrían sustituir el archivo; haga que solo su propietario pueda escribir en la carpeta (chmod go-w) y siga usando la carpeta Sessions para la clase</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="149"/>
        <source>%1 belongs to another user than its shared folder&apos;s owner; the folder&apos;s owner should remove it and set the login again with orvane3-supervisor login NAME</source>
        <translation>%1 pertenece a un usuario distinto del propietario de su carpeta compartida; el propietario de la carpeta debe borrarlo y volver a configurar el acceso de profesor con orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="204"/>
        <source>there is no %1; set the login with orvane3-supervisor login NAME</source>
        <translation>no existe %1; configure el acceso de profesor con orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="210"/>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="213"/>
        <source>%1 cannot be read (%2)</source>
        <translation>no se puede leer %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="220"/>
        <source>%1 lacks SupervisorName or SupervisorPasswordHash; set the login again with orvane3-supervisor login NAME</source>
        <translation>a %1 le falta SupervisorName o SupervisorPasswordHash; vuelva a configurar el acceso de profesor con orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="228"/>
        <source>%1: %2; set the login again with orvane3-supervisor login NAME</source>
        <translation>%1: %2; vuelva a configurar el acceso de profesor con orvane3-supervisor login NAME</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="242"/>
        <source>%1 belongs to another user than the Sessions folder it would govern (%2); the owner of %2 should set the login with orvane3-supervisor login NAME, or an administrator with orvane3-supervisor login NAME --system</source>
        <translation>%1 pertenece a un usuario distinto del dueño de la carpeta Sessions que regiría (%2); el propietario de %2 debe configurar el acceso de profesor con orvane3-supervisor login NAME, o un administrador con orvane3-supervisor login NAME --system</translation>
    </message>
    <message>
        <location filename="../src/session/supervisor_settings.cpp" line="254"/>
        <source>%1 lies on a network file system, where this computer cannot check who may change it; an administrator should set the login on each computer with orvane3-supervisor login NAME --system</source>
        <translation>%1 está en un sistema de archivos de red, donde este ordenador no puede comprobar quién puede cambiarlo; un administrador debe configurar el acceso de profesor en cada ordenador con orvane3-supervisor login NAME --system</translation>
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
        <translation>Masa = %1 (máx.)</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="103"/>
        <source>Weight = %1</source>
        <translation>Masa = %1</translation>
    </message>
    <message>
        <location filename="../src/preparation/bench.cpp" line="108"/>
        <source>Volume = %1 %</source>
        <translation>Volumen = %1 %</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="118"/>
        <source>SpectralEdition=%1 in %2 names no spectral edition, so the standard edition is in use. Set SpectralEdition=standard or SpectralEdition=literature there.</source>
        <translation>SpectralEdition=%1 en %2 no nombra ninguna edición de los espectros, así que se usa la edición estándar. Ponga allí SpectralEdition=standard o SpectralEdition=literature.</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="126"/>
        <source>edition not recorded</source>
        <translation>edición no registrada</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="128"/>
        <source>standard edition</source>
        <translation>edición estándar</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="130"/>
        <source>literature edition</source>
        <translation>edición de literatura</translation>
    </message>
    <message>
        <location filename="../src/data/spectral_library.cpp" line="131"/>
        <source>%1 edition</source>
        <translation>edición %1</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="14"/>
        <source>Acenaphthene in cyclohexane</source>
        <translation>Acenafteno en ciclohexano</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="15"/>
        <source>Acenaphthene in toluene</source>
        <translation>Acenafteno en tolueno</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="16"/>
        <source>Anthracene in cyclohexane</source>
        <translation>Antraceno en ciclohexano</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="17"/>
        <source>Anthracene in toluene</source>
        <translation>Antraceno en tolueno</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="18"/>
        <source>Allura red in water</source>
        <translation>Rojo allura en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="19"/>
        <source>Benzene in cyclohexane</source>
        <translation>Benceno en ciclohexano</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="20"/>
        <source>Brilliant blue FCF in water</source>
        <translation>Azul brillante FCF en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="21"/>
        <source>Cobalt nitrate in water</source>
        <translation>Nitrato de cobalto en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="22"/>
        <source>Congo red in water</source>
        <translation>Rojo Congo en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="23"/>
        <source>Crystal violet in water</source>
        <translation>Cristal violeta en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="24"/>
        <source>Fluorescein in ethanol</source>
        <translation>Fluoresceína en etanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="25"/>
        <source>Fluorescein in water</source>
        <translation>Fluoresceína en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="26"/>
        <source>Malachite green in water</source>
        <translation>Verde de malaquita en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="27"/>
        <source>Methylene blue in water</source>
        <translation>Azul de metileno en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="28"/>
        <source>Nickel chloride in water</source>
        <translation>Cloruro de níquel en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="29"/>
        <source>Perylene in cyclohexane</source>
        <translation>Perileno en ciclohexano</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="30"/>
        <source>Perylene in toluene</source>
        <translation>Perileno en tolueno</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="31"/>
        <source>Potassium chromate in water</source>
        <translation>Cromato de potasio en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="32"/>
        <source>Potassium dichromate in water</source>
        <translation>Dicromato de potasio en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="33"/>
        <source>Potassium permanganate in water</source>
        <translation>Permanganato de potasio en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="34"/>
        <source>Pyrene in cyclohexane</source>
        <translation>Pireno en ciclohexano</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="35"/>
        <source>Pyrene in toluene</source>
        <translation>Pireno en tolueno</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="36"/>
        <source>Rhodamine 6g in ethanol</source>
        <translation>Rodamina 6G en etanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="37"/>
        <source>Rose bengal in ethanol</source>
        <translation>Rosa de Bengala en etanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="38"/>
        <source>Tartrazine in water</source>
        <translation>Tartrazina en agua</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="54"/>
        <source>Reference / Cyclohexane</source>
        <translation>Referencia / ciclohexano</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="56"/>
        <source>Reference / Ethanol</source>
        <translation>Referencia / etanol</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="58"/>
        <source>Reference / Toluene</source>
        <translation>Referencia / tolueno</translation>
    </message>
    <message>
        <location filename="../src/data/materials.cpp" line="60"/>
        <source>Reference / Water</source>
        <translation>Referencia / agua</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="94"/>
        <source>An unknown names no substance of the library.</source>
        <translation>Una muestra desconocida no nombra ninguna sustancia de la biblioteca.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="96"/>
        <source>An unknown&apos;s concentration must lie between 0 and 1 mol/L.</source>
        <translation>La concentración de una muestra desconocida debe estar entre 0 y 1 mol/L.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="102"/>
        <source>A mixture is of two substances.</source>
        <translation>Una mezcla consta de dos sustancias.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="103"/>
        <source>An unknown of one substance names one substance.</source>
        <translation>Una muestra desconocida de una sustancia nombra una sola sustancia.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="109"/>
        <source>A mixture is of two different substances.</source>
        <translation>Una mezcla consta de dos sustancias distintas.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="111"/>
        <source>The two substances of a mixture must share their solvent.</source>
        <translation>Las dos sustancias de una mezcla deben tener el mismo disolvente.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="121"/>
        <source>An unknown to identify is one of two or more different substances offered.</source>
        <translation>Una muestra por identificar es una de dos o más sustancias distintas propuestas.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="126"/>
        <source>The tolerance must lie above 0 and at most 100 %.</source>
        <translation>La tolerancia debe ser mayor que 0 y como máximo 100 %.</translation>
    </message>
    <message>
        <location filename="../src/assignment/assignment.cpp" line="128"/>
        <source>An assignment&apos;s number starts at 1.</source>
        <translation>El número de una tarea empieza en 1.</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="72"/>
        <source>Instrument=%1 in %2 names no instrument, so the specified instrument is in use. Set Instrument=specified or Instrument=teaching there.</source>
        <translation>Instrument=%1 en %2 no nombra ningún instrumento, así que se usa el instrumento estándar. Indique allí Instrument=specified o Instrument=teaching.</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="113"/>
        <source>instrument not recorded</source>
        <translation>instrumento no registrado</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="115"/>
        <source>specified instrument</source>
        <translation>instrumento estándar</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="119"/>
        <source>teaching instrument, %1 nm bandwidth, glass cuvette</source>
        <translation>instrumento didáctico, ancho de banda %1 nm, cubeta de vidrio</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="122"/>
        <source>teaching instrument, %1 nm bandwidth, plastic cuvette</source>
        <translation>instrumento didáctico, ancho de banda %1 nm, cubeta de plástico</translation>
    </message>
    <message>
        <location filename="../src/instrument/teaching_instrument.cpp" line="127"/>
        <source>teaching instrument, %1 nm bandwidth, quartz cuvette</source>
        <translation>instrumento didáctico, ancho de banda %1 nm, cubeta de cuarzo</translation>
    </message>
</context>
<context>
    <name>orvane::ClassOverviewWindow</name>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="87"/>
        <source>Sessions from a Class Roster</source>
        <translation>Sesiones desde una lista de clase</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="88"/>
        <source>Class roster (*.csv *.txt);;All files (*)</source>
        <translation>Lista de clase (*.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="55"/>
        <source>Short file</source>
        <translation>Archivo demasiado corto</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="56"/>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="57"/>
        <source>Unreadable</source>
        <translation>Ilegible</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="58"/>
        <source>Not a session</source>
        <translation>No es una sesión</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="59"/>
        <source>File creation failed.</source>
        <translation>No se pudo crear el archivo.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="96"/>
        <source>Print Password Slips</source>
        <translation>Imprimir tarjetas de contraseña</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="126"/>
        <source>Orvane 3 - Class Overview</source>
        <translation>Orvane 3 - Resumen de la clase</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="134"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="136"/>
        <source>Reference, names or material</source>
        <translation>Código, nombres o sustancia</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Reference</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Student names</source>
        <translation>Nombres de alumnos</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="144"/>
        <source>Material</source>
        <translation>Sustancia</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Stock solutions</source>
        <translation>Disoluciones madre</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Dilutions</source>
        <translation>Diluciones</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="145"/>
        <source>Spectra</source>
        <translation>Espectros</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>Last saved</source>
        <translation>Último guardado</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>Open now on</source>
        <translation>Abierta ahora en</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="146"/>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="160"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="161"/>
        <source>Export Class Results...</source>
        <translation>Exportar resultados de la clase...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="162"/>
        <source>New Password...</source>
        <translation>Nueva contraseña...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="163"/>
        <source>Delete Session...</source>
        <translation>Borrar sesión...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="164"/>
        <source>Sessions from Roster...</source>
        <translation>Sesiones desde lista...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="165"/>
        <source>View Spectra...</source>
        <translation>Ver espectros...</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="292"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="294"/>
        <source>%1: holds session %2</source>
        <translation>%1: contiene la sesión %2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="304"/>
        <source>The Sessions folder cannot be read.</source>
        <translation>No se puede leer la carpeta Sessions.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="306"/>
        <source>Reading %1 of %n files...</source>
        <translation>
            <numerusform>Leyendo %1 de %n archivo...</numerusform>
            <numerusform>Leyendo %1 de %n archivos...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="308"/>
        <source>%n files in %1.</source>
        <translation>
            <numerusform>%n archivo en %1.</numerusform>
            <numerusform>%n archivos en %1.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="448"/>
        <source>Class results written: %1 of %2.</source>
        <extracomment>%1 is &quot;%n spectra&quot;, %2 is &quot;%n sessions&quot;</extracomment>
        <translation>Resultados de la clase guardados: %1 de %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="449"/>
        <source>%n spectra</source>
        <translation>
            <numerusform>%n espectro</numerusform>
            <numerusform>%n espectros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="450"/>
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="452"/>
        <source>%n files that are no readable session were left out.</source>
        <translation>
            <numerusform>Se ha omitido %n archivo que no es una sesión legible.</numerusform>
            <numerusform>Se han omitido %n archivos que no son sesiones legibles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/screens/class_overview_window.cpp" line="512"/>
        <source>%n sessions created.</source>
        <translation>
            <numerusform>%n sesión creada.</numerusform>
            <numerusform>%n sesiones creadas.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="377"/>
        <source>Delete the session file %1?<byte value="xd"/>
All the work saved in it will be lost.</source>
        <translation>¿Borrar el archivo de sesión %1?<byte value="xd"/>
Se perderá todo el trabajo guardado en él.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="379"/>
        <source>Delete the session file %1 of %2?<byte value="xd"/>
All the work saved in it will be lost.</source>
        <translation>¿Borrar el archivo de sesión %1 de %2?<byte value="xd"/>
Se perderá todo el trabajo guardado en él.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="383"/>
        <source>It is open now on %1.</source>
        <translation>Ahora está abierto en %1.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="388"/>
        <source>The session file %1 could not be deleted.</source>
        <translation>No se pudo borrar el archivo de sesión %1.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="399"/>
        <source>The session %1 cannot be read.</source>
        <translation>No se puede leer la sesión %1.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="412"/>
        <source>Give the session %1 a new password?<byte value="xd"/>
The old password will no longer open it.</source>
        <translation>¿Dar una nueva contraseña a la sesión %1?<byte value="xd"/>
La contraseña anterior ya no la abrirá.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="416"/>
        <source>It is open now on %1: ask the student to log out first.</source>
        <translation>Ahora está abierta en %1: pida al alumno que cierre primero la sesión.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="422"/>
        <source>The password of session %1 could not be changed.</source>
        <translation>No se pudo cambiar la contraseña de la sesión %1.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="425"/>
        <source>The new password of session %1 is:<byte value="xd"/>
%2</source>
        <translation>La nueva contraseña de la sesión %1 es:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="432"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <translation>Hoja de cálculo / archivo CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="436"/>
        <source>The class results go to a .csv file, never over a session file.</source>
        <translation>Los resultados de la clase se guardan en un archivo .csv, nunca sobre un archivo de sesión.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="466"/>
        <source>The roster %1 cannot be read.</source>
        <translation>No se puede leer la lista %1.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="477"/>
        <source>No session was created: correct the roster and try again.</source>
        <translation>No se creó ninguna sesión: corrija la lista e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="480"/>
        <source>Create these sessions?</source>
        <translation>¿Crear estas sesiones?</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="483"/>
        <source>%1 of them already exist: replacing them erases the work saved in them.</source>
        <translation>%1 de ellas ya existen: si las sustituye, se borrará el trabajo guardado en ellas.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="498"/>
        <source>These sessions were replaced and keep their new passwords:</source>
        <translation>Estas sesiones se sustituyeron y conservan sus nuevas contraseñas:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="505"/>
        <source>No session was created.</source>
        <translation>No se creó ninguna sesión.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="517"/>
        <source>Print the password slips to hand out?</source>
        <translation>¿Imprimir las tarjetas de contraseña para repartirlas?</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="519"/>
        <source>Save the password slips to hand out as a PDF file?<byte value="xd"/>
The passwords are not kept anywhere else.</source>
        <translation>¿Guardar las tarjetas de contraseña para repartirlas como archivo PDF?<byte value="xd"/>
Las contraseñas no se guardan en ningún otro sitio.</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="552"/>
        <source>your session</source>
        <translation>su sesión</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="553"/>
        <source>Session reference:</source>
        <translation>Código de sesión:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="555"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="550"/>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="556"/>
        <source>Student names:</source>
        <translation>Nombres de alumnos:</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="531"/>
        <source>Orvane 3 password slips</source>
        <translation>Orvane 3: tarjetas de contraseña</translation>
    </message>
    <message>
        <location filename="../src/screens/class_overview_window.cpp" line="614"/>
        <source>PDF file (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>orvane::SaveConflict</name>
    <message>
        <location filename="../src/app/program.cpp" line="36"/>
        <source> (it is open on %1)</source>
        <translation> (está abierta en %1)</translation>
    </message>
    <message>
        <location filename="../src/app/program.cpp" line="39"/>
        <source>This session was saved elsewhere after you opened it%1.<byte value="xd"/>
Saving now replaces that work with yours.<byte value="xd"/>
Save your work anyway?</source>
        <translation>Esta sesión se guardó en otro lugar después de que la abrieras%1.<byte value="xd"/>
Si guardas ahora, ese trabajo se sustituirá por el tuyo.<byte value="xd"/>
¿Guardar tu trabajo de todos modos?</translation>
    </message>
</context>
<context>
    <name>orvane::SessionSpectraWindow</name>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="28"/>
        <source>Material</source>
        <translation>Sustancia</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="48"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="77"/>
        <source>Orvane 3 - Spectra of %1 (read only)</source>
        <translation>Orvane 3 - Espectros de %1 (solo lectura)</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="100"/>
        <source>%1: %2 mol/L</source>
        <translation>%1: %2 mol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="104"/>
        <source>No spectrum measured.</source>
        <translation>No se ha medido ningún espectro.</translation>
    </message>
    <message>
        <location filename="../src/screens/session_spectra_window.cpp" line="105"/>
        <source>Measurements %1</source>
        <translation>Medidas %1</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMEX</name>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="56"/>
        <source>The report file could not be created:<byte value="xd"/>
%1<byte value="xd"/>
Check that the folder exists and that you may write to it.</source>
        <translation>No se pudo crear el archivo del informe:<byte value="xd"/>
%1<byte value="xd"/>
Comprueba que la carpeta existe y que tienes permiso de escritura en ella.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="61"/>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Libro de hoja de cálculo (*.xlsx)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="64"/>
        <source>The report file could not be replaced:<byte value="xd"/>
%1<byte value="xd"/>
You may not change this file (it is read-only or belongs to someone else).<byte value="xd"/>
Choose another name.</source>
        <translation>No se pudo sustituir el archivo del informe:<byte value="xd"/>
%1<byte value="xd"/>
No tienes permiso para modificar este archivo (es de solo lectura o pertenece a otra persona).<byte value="xd"/>
Elige otro nombre.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="69"/>
        <source>The report file could not be written:<byte value="xd"/>
%1<byte value="xd"/>
No report was saved.</source>
        <translation>No se pudo escribir el archivo del informe:<byte value="xd"/>
%1<byte value="xd"/>
No se guardó ningún informe.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="73"/>
        <source>Tevra - Orvane 3 - Export</source>
        <translation>Tevra - Orvane 3 - Exportación</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="87"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation>La exportación permite guardar la información de las distintas secciones de medida. Se pueden guardar archivos
&quot;.txt&quot; o &quot;.csv&quot;; los &quot;.csv&quot; se abren con hojas de cálculo. Marca las casillas de las secciones y pulsa &lt;Exportar&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="103"/>
        <source>Select all</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="105"/>
        <source>Clear all</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="140"/>
        <source>%1, measurement %2</source>
        <translation>%1, medida %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="146"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="148"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="187"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Hoja de cálculo / archivo CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="187"/>
        <source>Text file (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMME</name>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="43"/>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Colocar la muestra / Colocar la referencia:<byte value="xd"/>
<byte value="xd"/>
Estos botones te permiten colocar en el espectrofotómetro una cubeta que contiene un líquido.<byte value="xd"/>
En el caso de &quot;Colocar la referencia&quot;, la cubeta contiene el disolvente, que en este experimento es<byte value="xd"/>
%1. En el caso de &quot;Colocar la muestra&quot;, se coloca la disolución preparada en la etapa de preparación<byte value="xd"/>
de disoluciones.<byte value="xd"/>
<byte value="xd"/>
Barrido espectral:<byte value="xd"/>
<byte value="xd"/>
Te permite medir el espectro de absorción de la cubeta colocada. Si has medido una disolución de<byte value="xd"/>
referencia, esta se restará de las medidas posteriores de la muestra para corregir la absorbancia<byte value="xd"/>
de la cubeta y del disolvente. Si no, los valores de absorbancia de la referencia serán cero,<byte value="xd"/>
lo que equivale a usar aire como referencia.<byte value="xd"/>
<byte value="xd"/>
Medida a λ fija:<byte value="xd"/>
<byte value="xd"/>
Te permite seguir una sola longitud de onda y examinar la absorbancia y la transmitancia.<byte value="xd"/>
Puedes elegir distintos tiempos de integración para mejorar la precisión de las medidas.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="106"/>
        <source>cyclohexane</source>
        <extracomment>A solvent named in the measurement help&apos;s running text (&quot;… in this experiment is %1.&quot;)</extracomment>
        <translation>ciclohexano</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="107"/>
        <source>ethanol</source>
        <translation>etanol</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="108"/>
        <source>toluene</source>
        <translation>tolueno</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="109"/>
        <source>water</source>
        <translation>agua</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="129"/>
        <source>Tevra - Orvane 3 - Measurement</source>
        <translation>Tevra - Orvane 3 - Medida</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="162"/>
        <source>Load Sample</source>
        <translation>Colocar la muestra</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="164"/>
        <source>Load Reference</source>
        <translation>Colocar la referencia</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="176"/>
        <source>Wavelength Scan</source>
        <translation>Barrido espectral</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="178"/>
        <source>Single Wavelength</source>
        <translation>Medida a λ fija</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="195"/>
        <source>Lamps On/Off</source>
        <translation>Lámparas</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="197"/>
        <source> Ultraviolet</source>
        <translation> Ultravioleta</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="199"/>
        <source> Visible</source>
        <translation> Visible</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="204"/>
        <source>Temperature Control</source>
        <translation>Control de temperatura</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="206"/>
        <source>Target</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="220"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="222"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="373"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="230"/>
        <source>Spectral library: %1</source>
        <translation>Biblioteca de espectros: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="298"/>
        <source>Wavelength Scan Control (nm)</source>
        <translation>Control del barrido (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="302"/>
        <source>nm  to</source>
        <translation>nm  a</translation>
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
        <translation>Rango del barrido<byte value="xd"/>
Mín = 200,  Máx = 800.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="319"/>
        <source>Scan Speed</source>
        <translation>Velocidad de barrido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="321"/>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="323"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="325"/>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="329"/>
        <source>Measurement Mode</source>
        <translation>Modo de medida</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="331"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="870"/>
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="333"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="870"/>
        <source>Transmittance</source>
        <translation>Transmitancia</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="339"/>
        <source>Cursor (nm)</source>
        <translation>Cursor (nm)</translation>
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
        <translation>Iniciar barrido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="375"/>
        <source>Save and Return</source>
        <translation>Guardar y volver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="389"/>
        <source>Wavelength scan</source>
        <translation>Barrido de longitud de onda</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="390"/>
        <source>Target temperature</source>
        <translation>Temperatura de consigna</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="390"/>
        <source>In degrees Celsius, from 10 to 30; Enter sets it.</source>
        <translation>En grados Celsius, de 10 a 30; Intro la fija.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="391"/>
        <source>Temperature lamp</source>
        <translation>Piloto de temperatura</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="392"/>
        <source>Green at the target temperature; blinks red while the holder heats or cools.</source>
        <translation>Verde a la temperatura de consigna; parpadea en rojo mientras el portacubetas se calienta o se enfría.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="393"/>
        <source>Scan start</source>
        <translation>Inicio del barrido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="394"/>
        <source>Scan end</source>
        <translation>Fin del barrido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="395"/>
        <source>Cursor wavelength</source>
        <translation>Longitud de onda del cursor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="397"/>
        <source>Move cursor</source>
        <translation>Mover el cursor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="874"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="398"/>
        <source>Spectrum plot</source>
        <translation>Gráfico del espectro</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="399"/>
        <source>The measured spectrum against wavelength, with the cursor line.</source>
        <translation>El espectro medido frente a la longitud de onda, con la línea del cursor.</translation>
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
        <translation>Mín: 10    Máx: 30</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="546"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="549"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="590"/>
        <source>Reference not measured.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>No se ha medido la referencia.<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="595"/>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="607"/>
        <source>Loaded: %1</source>
        <translation>Cargado: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="612"/>
        <source>One or more lamps is off.<byte value="xd"/>
Are you sure you want to continue?</source>
        <translation>Hay alguna lámpara apagada.<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="621"/>
        <source>Not available for this experiment</source>
        <translation>No disponible en este experimento</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="636"/>
        <source>Error in wavelength values.</source>
        <translation>Error en los valores de longitud de onda.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="697"/>
        <source>DegC: %1</source>
        <translation>°C: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="703"/>
        <source>Scan complete</source>
        <translation>Barrido terminado</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="723"/>
        <source>Can&apos;t measure lower than wavelength range of reference.</source>
        <translation>No se puede medir por debajo del rango de longitudes de onda de la referencia.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="741"/>
        <source>Can&apos;t measure higher than wavelength range of reference.</source>
        <translation>No se puede medir por encima del rango de longitudes de onda de la referencia.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="764"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="869"/>
        <source>%1 against wavelength; cursor at %2 nm, %3, %4.</source>
        <translation>%1 frente a la longitud de onda; cursor en %2 nm, %3, %4.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="249"/>
        <source>Bandwidth</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="251"/>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="254"/>
        <source>Cuvette</source>
        <translation>Cubeta</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="255"/>
        <source>Quartz</source>
        <translation>Cuarzo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="256"/>
        <source>Glass</source>
        <translation>Vidrio</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f07_measurement.cpp" line="257"/>
        <source>Plastic</source>
        <translation>Plástico</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMMS</name>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="41"/>
        <source>You need to select a flask size.</source>
        <translation>Tienes que elegir el tamaño del matraz.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="42"/>
        <source>You need more than 1.0 mg.</source>
        <translation>Necesitas más de 1,0 mg.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="43"/>
        <source>You need more than 1.0 ml.</source>
        <translation>Necesitas más de 1,0 ml.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="44"/>
        <source>You need to select a pipette volume.</source>
        <translation>Tienes que elegir el volumen de la pipeta.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="45"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="61"/>
        <source>no liquid in the flask</source>
        <translation>no hay líquido en el matraz</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="63"/>
        <source>liquid at the mark</source>
        <translation>líquido en el aforo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="66"/>
        <source>liquid just below the mark</source>
        <translation>líquido justo por debajo del aforo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="67"/>
        <source>liquid about %1 mm below the mark</source>
        <translation>líquido unos %1 mm por debajo del aforo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="70"/>
        <source>liquid just above the mark</source>
        <translation>líquido justo por encima del aforo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="71"/>
        <source>liquid about %1 mm above the mark</source>
        <translation>líquido unos %1 mm por encima del aforo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="78"/>
        <source>Tevra - Orvane 3 - Solutions Preparation</source>
        <translation>Tevra - Orvane 3 - Preparación de disoluciones</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="142"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="318"/>
        <source>Dilution - %1</source>
        <translation>Dilución - %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="146"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="181"/>
        <source>Select Flask Size</source>
        <translation>Elige el tamaño del matraz</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="150"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="165"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="177"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="185"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="192"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="206"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="153"/>
        <source>Weigh Solute (mg)</source>
        <translation>Pesar el soluto (mg)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="155"/>
        <source>Add solute</source>
        <translation>Añadir soluto</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="157"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="172"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="199"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="168"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="195"/>
        <source>Fill Flask</source>
        <translation>Enrasar el matraz</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="170"/>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="197"/>
        <source>Add solvent</source>
        <translation>Añadir disolv.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="188"/>
        <source>Pipette Stock Solution</source>
        <translation>Pipetear disolución madre</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="225"/>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="227"/>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="231"/>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="233"/>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="235"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="237"/>
        <source>Save and Return</source>
        <translation>Guardar y volver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="249"/>
        <source>Stock flask size</source>
        <translation>Tamaño del matraz de la disolución madre</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="250"/>
        <source>Dilution flask size</source>
        <translation>Tamaño del matraz de la dilución</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="251"/>
        <source>Pipette volume</source>
        <translation>Volumen de la pipeta</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="253"/>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="254"/>
        <source>From %1 to %2; the arrow and page keys change it one step.</source>
        <translation>De %1 a %2; las teclas de flecha y de avance o retroceso de página la cambian un paso.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="255"/>
        <source>Flask view</source>
        <translation>Vista del matraz</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="54"/>
        <source>The volumetric flask on the bench, with its graduation mark; the liquid rises in it while solvent is added.</source>
        <translation>El matraz aforado sobre la mesa, con su marca de aforo; el líquido sube en él mientras se añade disolvente.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="256"/>
        <source>Solute heap</source>
        <translation>Montón de soluto</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f06_makesolution.cpp" line="257"/>
        <source>The solute weighed into the flask; it grows while solute is added.</source>
        <translation>El soluto pesado en el matraz; crece mientras se añade soluto.</translation>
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
        <translation>Con ord. en el origen</translation>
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
        <translation>Por el origen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="297"/>
        <source>A = εc</source>
        <translation>A = εc</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="300"/>
        <source>no spread in c</source>
        <translation>sin variación en c</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="300"/>
        <source>too few points</source>
        <translation>muy pocos puntos</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="336"/>
        <source>Library ε (%2): %1 L mol⁻¹ cm⁻¹</source>
        <translation>ε de la biblioteca (%2): %1 L mol⁻¹ cm⁻¹</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="338"/>
        <source>with intercept</source>
        <translation>con ordenada en el origen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="339"/>
        <source>through origin</source>
        <translation>por el origen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="342"/>
        <source>%1 % %2</source>
        <translation>%1 % %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="390"/>
        <source>%1: no line</source>
        <translation>%1: sin recta</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="398"/>
        <source>Not scanned here</source>
        <translation>Fuera del barrido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="399"/>
        <source>Absorbance above 1.5</source>
        <translation>Absorbancia &gt; 1,5</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="400"/>
        <source>Near the noise floor</source>
        <translation>Cerca del nivel de ruido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="436"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="740"/>
        <source>Typed absorbance</source>
        <translation>Absorbancia escrita</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="437"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="739"/>
        <source>Measurement %1</source>
        <translation>Medida %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="504"/>
        <source>Enter a range of whole nanometres from 200 to 800,<byte value="xd"/>
at least 10 nm wide.</source>
        <translation>Introduce un rango de nanómetros enteros entre 200 y 800,<byte value="xd"/>
de al menos 10 nm de anchura.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="507"/>
        <source>Enter a wavelength from 200 to 800 nm.</source>
        <translation>Introduce una longitud de onda entre 200 y 800 nm.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="515"/>
        <source>Enter the unknown&apos;s absorbance as a number.</source>
        <translation>Introduce la absorbancia de la muestra problema como número.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="518"/>
        <source>The file could not be created:<byte value="xd"/>
%1<byte value="xd"/>
Check that the folder exists and that you may write to it.</source>
        <translation>No se pudo crear el archivo:<byte value="xd"/>
%1<byte value="xd"/>
Comprueba que la carpeta existe y que tienes permiso de escritura en ella.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="522"/>
        <source>The file could not be written:<byte value="xd"/>
%1<byte value="xd"/>
Nothing was saved.</source>
        <translation>No se pudo escribir el archivo:<byte value="xd"/>
%1<byte value="xd"/>
No se guardó nada.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="526"/>
        <source>Tevra - Orvane 3 - Results</source>
        <translation>Tevra - Orvane 3 - Resultados</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="556"/>
        <source>Material:</source>
        <translation>Sustancia:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="560"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="868"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1136"/>
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="560"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="868"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1136"/>
        <source>Transmittance</source>
        <translation>Transmitancia</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="563"/>
        <source>Range (nm):</source>
        <translation>Rango (nm):</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="597"/>
        <source>Wavelength (nm):</source>
        <translation>λ (nm):</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="601"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="680"/>
        <source>Use Cursor</source>
        <translation>Usar cursor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="603"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="681"/>
        <source>Peak</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <source>Residual</source>
        <translation>Residuo</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="608"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1076"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="640"/>
        <source>Unknown:</source>
        <translation>Problema:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="645"/>
        <source>absorbance</source>
        <translation>absorbancia</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="649"/>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="651"/>
        <source>Save Table</source>
        <translation>Guardar tabla</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="653"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="659"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="668"/>
        <source>Plot shows</source>
        <translation>El gráfico muestra</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="669"/>
        <source>Range start (nm)</source>
        <translation>Inicio del rango (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="670"/>
        <source>Range end (nm)</source>
        <translation>Fin del rango (nm)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="671"/>
        <source>Spectra</source>
        <translation>Espectros</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="672"/>
        <source>Measured spectra of the material with their molar concentrations; check a spectrum to show it and use it in the calibration.</source>
        <translation>Espectros medidos de la sustancia con sus concentraciones molares; marca un espectro para mostrarlo y usarlo en el calibrado.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="674"/>
        <source>Spectra plot</source>
        <translation>Gráfico de espectros</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="676"/>
        <source>Calibration points</source>
        <translation>Puntos de calibrado</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="676"/>
        <source>Check a point to use it in the fit.</source>
        <translation>Marca un punto para usarlo en el ajuste.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="677"/>
        <source>Calibration plot</source>
        <translation>Gráfico de calibrado</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="679"/>
        <source>Unknown absorbance</source>
        <translation>Absorbancia de la muestra problema</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="680"/>
        <source>Calibrate at the cursor&apos;s wavelength</source>
        <translation>Calibrar a la longitud de onda del cursor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="687"/>
        <source>Calibration point columns</source>
        <translation>Columnas de los puntos de calibrado</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="689"/>
        <source>%1 scroll bar</source>
        <translation>Barra de desplazamiento de %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="690"/>
        <source>%1 sideways scroll bar</source>
        <translation>Barra de desplazamiento horizontal de %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="719"/>
        <source>Spectra: %1</source>
        <translation>Espectros: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="737"/>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="819"/>
        <source>R²</source>
        <translation>R²</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="825"/>
        <source>Intercept ± u: %1</source>
        <translation>Ordenada en el origen ± u: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="830"/>
        <source>No spectrum has been measured yet.</source>
        <translation>Aún no se ha medido ningún espectro.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="860"/>
        <source>measurement %1 %2</source>
        <translation>medida %1 %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="862"/>
        <source>not scanned</source>
        <translation>fuera del barrido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="863"/>
        <source>Cursor %1 nm</source>
        <translation>Cursor %1 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="867"/>
        <source>%1 against wavelength, %2 to %3 nm. %4: %5.</source>
        <translation>%1 frente a la longitud de onda, de %2 a %3 nm. %4: %5.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="870"/>
        <source>no spectrum shown</source>
        <translation>no se muestra ningún espectro</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="871"/>
        <source>Absorbance against concentration at %1 nm, %2 points used.</source>
        <translation>Absorbancia frente a concentración a %1 nm, %2 puntos usados.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="996"/>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="996"/>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1008"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Hoja de cálculo / archivo CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1033"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1058"/>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1193"/>
        <source>Orvane 3 results</source>
        <translation>Resultados de Orvane 3</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1057"/>
        <source>Orvane 3 results - %1</source>
        <translation>Resultados de Orvane 3 - %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1062"/>
        <source>Session %1</source>
        <translation>Sesión %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1135"/>
        <source>%1 against wavelength (nm); dashed: calibration wavelength %2 nm</source>
        <translation>%1 frente a la longitud de onda (nm); línea discontinua: longitud de onda de calibrado %2 nm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1075"/>
        <source>Calibration at %1 nm, 1 cm cell</source>
        <translation>Calibrado a %1 nm, cubeta de 1 cm</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1082"/>
        <source>* left out of the fit</source>
        <translation>* excluido del ajuste</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1083"/>
        <source>ε in L mol⁻¹ cm⁻¹</source>
        <translation>ε en L mol⁻¹ cm⁻¹</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1085"/>
        <source>%1: ε = %2</source>
        <translation>%1: ε = %2</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1086"/>
        <source>%1: ε = %2, intercept %3, R² %4</source>
        <translation>%1: ε = %2, ordenada %3, R² %4</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1093"/>
        <source>Unknown (%1, A = %2)</source>
        <translation>Muestra problema (%1, A = %2)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="328"/>
        <source>%1 in use</source>
        <translation>%1 en uso</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="331"/>
        <source>%1 in use, editions mixed</source>
        <translation>%1 en uso, ediciones mezcladas</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="345"/>
        <source>Fit − library: %1</source>
        <translation>Ajuste − biblioteca: %1</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="681"/>
        <source>Calibrate at the band maximum of the usable readings</source>
        <translation>Calibrar en el máximo de banda de las lecturas utilizables</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="682"/>
        <source>u: standard uncertainty (one standard deviation). 95 %: the interval ± t × u, Student&apos;s t for n − 2 degrees of freedom with an intercept, n − 1 through the origin. R²: centred with an intercept, uncentred through the origin.</source>
        <translation>u: incertidumbre típica (una desviación típica). 95 %: el intervalo ± t × u, t de Student con n − 2 grados de libertad con ordenada, n − 1 por el origen. R²: centrado con ordenada, no centrado por el origen.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="764"/>
        <source>%1   %2 µmol/L</source>
        <translation>%1   %2 µmol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="771"/>
        <source>Measurement %1, %2 µmol/L</source>
        <translation>Medición %1, %2 µmol/L</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="819"/>
        <source>ε ± u, 95 % (L mol⁻¹ cm⁻¹)</source>
        <translation>ε ± u, 95 % (L mol⁻¹ cm⁻¹)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="312"/>
        <source>%1 uncentred</source>
        <translation>%1 no centrado</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="312"/>
        <source>%1 centred</source>
        <translation>%1 centrado</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="325"/>
        <source>%1, as measured</source>
        <translation>%1, como se midió</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="377"/>
        <source>%1: no concentration read back</source>
        <translation>%1: no se obtiene concentración</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="386"/>
        <source>%1: c = %2 µmol/L, u %3, 95 % ±%4</source>
        <translation>%1: c = %2 µmol/L, u %3, 95 % ±%4</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="401"/>
        <source>Reference too dark here</source>
        <translation>Referencia demasiado oscura aquí</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="402"/>
        <source>Too little light: a lamp was off</source>
        <translation>Poca luz: una lámpara estaba apagada</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="403"/>
        <source>Bent by stray light here</source>
        <translation>Falseada aquí por la luz parásita</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="404"/>
        <source>Saturated</source>
        <translation>Saturada</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="405"/>
        <source>Outside the calibration range: extrapolated</source>
        <translation>Fuera del rango de calibración: extrapolado</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="423"/>
        <source>dashed: band maximum of the usable readings</source>
        <translation>discontinua: máximo de banda de las lecturas utilizables</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="425"/>
        <source>dashed: no band with two usable readings</source>
        <translation>discontinua: ninguna banda con dos lecturas utilizables</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="427"/>
        <source>dashed: typed wavelength</source>
        <translation>discontinua: longitud de onda escrita</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="429"/>
        <source>dashed: taken from the cursor</source>
        <translation>discontinua: tomada del cursor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="510"/>
        <source>No wavelength in the range has usable readings (scanned, below 1.5,<byte value="xd"/>
above the noise floor) at two calibration points.<byte value="xd"/>
Type a wavelength, or choose another range or other spectra.</source>
        <translation>Ninguna longitud de onda del rango tiene lecturas utilizables (barridas, por debajo de 1,5,<byte value="xd"/>
por encima del ruido) en dos puntos de calibración.<byte value="xd"/>
Escriba una longitud de onda, o elija otro rango u otros espectros.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f08_results.cpp" line="1010"/>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation>Libro de hoja de cálculo (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSC</name>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="37"/>
        <source>Invalid Supervisor Login.</source>
        <translation>Acceso de profesor no válido.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="38"/>
        <source>Invalid Student Login.</source>
        <translation>Acceso de alumno no válido.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="40"/>
        <source>This will reset the stock solution. It will also delete<byte value="xd"/>
all measurements made using the stock solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Se borrará la disolución madre. También se borrarán<byte value="xd"/>
todas las medidas hechas con la disolución madre.<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="43"/>
        <source>This will delete the solution. It will also delete<byte value="xd"/>
any measurement made using the solution.<byte value="xd"/>
Are you sure?</source>
        <translation>Se borrará la dilución. También se borrará<byte value="xd"/>
cualquier medida hecha con la dilución.<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="46"/>
        <source>This will delete the measurements<byte value="xd"/>
Are you sure?</source>
        <translation>Se borrarán las medidas<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="48"/>
        <source>This will erase all data.<byte value="xd"/>
Are you sure?</source>
        <translation>Se borrarán todos los datos.<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="50"/>
        <source>This will end your session.<byte value="xd"/>
Are you sure?</source>
        <translation>Se cerrará tu sesión.<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="52"/>
        <source>This will end the program.<byte value="xd"/>
Are you sure?</source>
        <translation>Se cerrará el programa.<byte value="xd"/>
¿Quieres continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="54"/>
        <source>Supervisor logins are refused on this computer:<byte value="xd"/>
%1.<byte value="xd"/>
Run &quot;orvane3-supervisor check&quot; in the working folder for help.</source>
        <translation>En este ordenador no se admite el acceso de profesor:<byte value="xd"/>
%1.<byte value="xd"/>
Ejecute &quot;orvane3-supervisor check&quot; en la carpeta de trabajo para obtener ayuda.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="75"/>
        <source>Your work in this session was not saved.<byte value="xd"/>
If you log out now, it is lost.<byte value="xd"/>
Log out anyway?</source>
        <translation>Tu trabajo en esta sesión no se ha guardado.<byte value="xd"/>
Si cierras la sesión ahora, se perderá.<byte value="xd"/>
¿Cerrar la sesión de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="79"/>
        <source>The session file cannot be read.<byte value="xd"/>
Ask your supervisor to check it.</source>
        <translation>No se puede leer el archivo de sesión.<byte value="xd"/>
Pide a tu profesor que lo revise.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="82"/>
        <source>Other computers cannot be shown that this session is open here:<byte value="xd"/>
an old lock file is in the way (%1).<byte value="xd"/>
Ask your supervisor to remove it.</source>
        <translation>Los demás ordenadores no pueden saber que esta sesión está abierta aquí:<byte value="xd"/>
un archivo de bloqueo antiguo lo impide (%1).<byte value="xd"/>
Pide a tu profesor que lo borre.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="87"/>
        <source>The last save of this session was cut short.<byte value="xd"/>
Your work was restored from the complete copy that save kept.</source>
        <translation>El último guardado de esta sesión se interrumpió.<byte value="xd"/>
Tu trabajo se ha restaurado a partir de la copia completa que se guardó.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="91"/>
        <source>This session is already open on %1.<byte value="xd"/>
If it is open twice, one computer&apos;s work can undo the other&apos;s.<byte value="xd"/>
Open it here anyway?</source>
        <translation>Esta sesión ya está abierta en %1.<byte value="xd"/>
Si está abierta dos veces, el trabajo de un ordenador puede deshacer el del otro.<byte value="xd"/>
¿Abrirla aquí de todos modos?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="102"/>
        <source>Don&apos;t forget to read the pdf file:
&quot;Getting Started&quot;, available from the
START menu in the Tevra folder.</source>
        <extracomment>The help beside the login. Names in quotes and &lt;…&gt; are the screen&apos;s own labels and buttons: use their translations. Lines may be broken anywhere.</extracomment>
        <translation>No olvides leer el archivo PDF &quot;Getting Started&quot;, disponible en el menú INICIO, carpeta Tevra.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="105"/>
        <source>ADVICE FOR DEMO</source>
        <translation>CONSEJOS PARA LA DEMO</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="106"/>
        <source>To run the demonstration session,
use &quot;Session Reference&quot; = &quot;DEMO&quot; 
and leave the &quot;Password&quot; blank (i.e.
no password). To start, press the
&lt;Student Login&gt; button.</source>
        <translation>Para ejecutar la sesión de demostración, escribe &quot;DEMO&quot; en &quot;Código de sesión&quot; y deja vacía la &quot;Contraseña&quot;. Para empezar, pulsa el botón &lt;Acceso alumno&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="111"/>
        <source>ADVICE FOR STUDENTS</source>
        <translation>CONSEJOS PARA ALUMNOS</translation>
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
        <translation>Tu profesor habrá creado un archivo de sesión preparado especialmente para ti. Para empezar tu sesión de medida, introduce el &quot;Código de sesión&quot; y la &quot;Contraseña&quot; que te hayan dado y pulsa el botón &lt;Acceso alumno&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="119"/>
        <source>ADVICE FOR SUPERVISORS</source>
        <translation>CONSEJOS PARA PROFESORES</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="120"/>
        <source>When you login as a supervisor, you
can create session files tailored for
individual students.</source>
        <translation>Al acceder como profesor, puede crear archivos de sesión adaptados a cada alumno.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="127"/>
        <source>Tevra - Orvane 3 - Session Control</source>
        <translation>Tevra - Orvane 3 - Control de sesión</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="183"/>
        <source>Session reference:</source>
        <extracomment>The name of the student&apos;s session file, given by the supervisor.</extracomment>
        <translation>Código de sesión:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="185"/>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="187"/>
        <source>Student name:</source>
        <translation>Nombre del alumno:</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="203"/>
        <source>Supervisor Login</source>
        <translation>Acceso profesor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="205"/>
        <source>Student Login</source>
        <translation>Acceso alumno</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="208"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <translation>Paso 1 - Elige la sustancia y prepara una disolución madre</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="213"/>
        <source>Stock solution prepared</source>
        <translation>Disolución madre lista</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="216"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="235"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="243"/>
        <source>Go</source>
        <extracomment>Starts a step of the work plan (a short button).</extracomment>
        <translation>Ir</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="219"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="237"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="245"/>
        <source>View</source>
        <extracomment>Shows a finished step without changing it (a short button).</extracomment>
        <translation>Ver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="221"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="239"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="247"/>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="224"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <translation>Paso 2 - Prepara y mide una muestra de absorción</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="231"/>
        <source>Measurement number (01 to 10)</source>
        <translation>Número de medida (01 a 10)</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="233"/>
        <source>Dilution prepared</source>
        <translation>Dilución preparada</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="241"/>
        <source>Spectrum measured</source>
        <translation>Espectro medido</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="254"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="256"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="259"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="262"/>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="264"/>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="273"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="291"/>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="295"/>
        <source>%1 — stock solution</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption (&quot;Go&quot;, &quot;View&quot;, &quot;Delete&quot;).</extracomment>
        <translation>%1 — solución madre</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="297"/>
        <source>%1 — dilution</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption.</extracomment>
        <translation>%1 — dilución</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="299"/>
        <source>%1 — spectrum</source>
        <extracomment>A button of the work plan, named for a screen reader: %1 is its caption.</extracomment>
        <translation>%1 — espectro</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="458"/>
        <source>another computer</source>
        <translation>otro ordenador</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="563"/>
        <source>Spectral library: %1.</source>
        <translation>Biblioteca de espectros: %1.</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSP</name>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="33"/>
        <source>Orvane 3 product picture</source>
        <translation>Imagen del producto Orvane 3</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="34"/>
        <source>An absorption spectrum with two bands over the visible range, and a cuvette in the light beam.</source>
        <translation>Un espectro de absorción con dos bandas en la región visible y una cubeta en el haz de luz.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="38"/>
        <source>Brenvale Limited
Orvane 3
Version 1.01</source>
        <translation>Brenvale Limited
Orvane 3
Versión 1.01</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="43"/>
        <source>Loading :</source>
        <translation>Cargando:</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="63"/>
        <source>Absorption Spectra of a Selection of Materials.</source>
        <translation>Espectros de absorción de diversas sustancias.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="153"/>
        <source>wavelength / nm</source>
        <translation>longitud de onda / nm</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="158"/>
        <source>absorbance</source>
        <translation>absorbancia</translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSU</name>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="27"/>
        <source>A session file with this reference already exists.<byte value="xd"/>
Replacing it will erase all the work saved in it.<byte value="xd"/>
Are you sure?</source>
        <translation>Ya existe un archivo de sesión con este código.<byte value="xd"/>
Si lo sustituye, se borrará todo el trabajo guardado en él.<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="31"/>
        <source>Orvane 3 - Supervisor Screen</source>
        <translation>Orvane 3 - Pantalla del profesor</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="46"/>
        <source>Supervisor Session Creation Screen</source>
        <translation>Pantalla de creación de sesiones</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="58"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <translation>Se puede crear una sesión distinta para cada alumno o grupo de alumnos que haga
el experimento. Para crear un archivo de sesión, rellene los datos del formulario
y pulse el botón &lt;Generar archivo de sesión&gt;.</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="79"/>
        <source>Session reference</source>
        <translation>Código de sesión</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="84"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="88"/>
        <source>Student name</source>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="93"/>
        <source>Generate session file</source>
        <translation>Generar archivo de sesión</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="100"/>
        <source>Save Text Record</source>
        <translation>Guardar registro de texto</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="107"/>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="115"/>
        <source>Class Overview</source>
        <translation>Resumen de la clase</translation>
    </message>
</context>
<context>
    <name>orvane::TvrForm</name>
    <message>
        <location filename="../src/app/tvr_b03.cpp" line="242"/>
        <source>The &quot;Getting Started&quot; guide could not be opened.<byte value="xd"/>
It is the file Getting_Started.pdf in the program&apos;s documentation.</source>
        <translation>No se pudo abrir la guía &quot;Getting Started&quot;.<byte value="xd"/>
Es el archivo Getting_Started.pdf de la documentación del programa.</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03.cpp" line="252"/>
        <source>No PDF viewer could open the &quot;Getting Started&quot; guide.<byte value="xd"/>
The guide is the file<byte value="xd"/>
%1<byte value="xd"/>
Open it from a file manager with any PDF viewer, or ask the administrator to install one (such as Evince or Okular).</source>
        <translation>Ningún visor de PDF pudo abrir la guía &quot;Getting Started&quot;.<byte value="xd"/>
La guía es el archivo<byte value="xd"/>
%1<byte value="xd"/>
Ábrala desde el gestor de archivos con cualquier visor de PDF, o pida al administrador que instale uno (por ejemplo, Evince u Okular).</translation>
    </message>
    <message>
        <location filename="../src/app/tvr_form.cpp" line="82"/>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
</context>
</TS>
