<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CoreMessages</name>
    <message>
        <location filename="../src/session/session_creation.h" line="18"/>
        <source>Invalid filename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/session_creation.h" line="19"/>
        <source>Session file created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/session/session_file.h" line="118"/>
        <source>File creation failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::SaveConflict</name>
    <message>
        <location filename="../src/app/program.cpp" line="34"/>
        <source> (it is open on %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/program.cpp" line="37"/>
        <source>This session was saved elsewhere after you opened it%1.<byte value="xd"/>
Saving now replaces that work with yours.<byte value="xd"/>
Save your work anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TFRMEX</name>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="55"/>
        <source>The report file could not be created:<byte value="xd"/>
%1<byte value="xd"/>
Check that the folder exists and that you may write to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="60"/>
        <source>Spreadsheet workbook (*.xlsx)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="63"/>
        <source>The report file could not be replaced:<byte value="xd"/>
%1<byte value="xd"/>
You may not change this file (it is read-only or belongs to someone else).<byte value="xd"/>
Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="68"/>
        <source>The report file could not be written:<byte value="xd"/>
%1<byte value="xd"/>
No report was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="72"/>
        <source>Tevra - Orvane 3 - Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="93"/>
        <source>The export function allows information about the various measurement sections to be output. Either &quot;.txt&quot; or &quot;.csv&quot;
files can be saved. The &quot;.csv&quot; files can be read by spreadsheets. Check boxes to select sections - then press &lt;Export&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="107"/>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="108"/>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="144"/>
        <source>%1, measurement %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="149"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="150"/>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="187"/>
        <source>Spreadsheet / CSV file (*.csv)</source>
        <extracomment>A file type of the save dialog: keep the pattern in brackets as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f05_export.cpp" line="188"/>
        <source>Text file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSC</name>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="30"/>
        <source>Invalid Supervisor Login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="32"/>
        <source>Invalid Student Login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="34"/>
        <source>This will reset the stock solution. It will also delete<byte value="xd"/>
all measurements made using the stock solution.<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="37"/>
        <source>This will delete the solution. It will also delete<byte value="xd"/>
any measurement made using the solution.<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="40"/>
        <source>This will delete the measurements<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="42"/>
        <source>This will erase all data.<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="44"/>
        <source>This will end your session.<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="46"/>
        <source>This will end the program.<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="48"/>
        <source>Supervisor logins are refused on this computer:<byte value="xd"/>
%1.<byte value="xd"/>
Run &quot;orvane3-supervisor check&quot; in the working folder for help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="70"/>
        <source>Your work in this session was not saved.<byte value="xd"/>
If you log out now, it is lost.<byte value="xd"/>
Log out anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="74"/>
        <source>The session file cannot be read.<byte value="xd"/>
Ask your supervisor to check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="77"/>
        <source>This session is already open on %1.<byte value="xd"/>
If it is open twice, one computer&apos;s work can undo the other&apos;s.<byte value="xd"/>
Open it here anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="86"/>
        <source>Don&apos;t forget to read the pdf file:
&quot;Getting Started&quot;, available from the
START menu in the Tevra folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="89"/>
        <source>ADVICE FOR DEMO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="90"/>
        <source>To run the demonstration session,
use &quot;Session Reference&quot; = &quot;DEMO&quot; 
and leave the &quot;Password&quot; blank (i.e.
no password). To start, press the
&lt;Student Login&gt; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="95"/>
        <source>ADVICE FOR STUDENTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="96"/>
        <source>Your supervisor will have created a
session file specifically tailored for
you. To start your measurement
session, you will need to enter the
&quot;Session Reference&quot; and &quot;Password&quot;
issued to you, then press the
&lt;Student Login&gt; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="103"/>
        <source>ADVICE FOR SUPERVISORS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="104"/>
        <source>When you login as a supervisor, you
can create session files tailored for
individual students.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="111"/>
        <source>Tevra - Orvane 3 - Session Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="168"/>
        <source>Session reference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="169"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="170"/>
        <source>Student name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="182"/>
        <source>Supervisor Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="183"/>
        <source>Student Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="185"/>
        <source>Step 1 - Select the sample and prepare a stock solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="189"/>
        <source>Stock solution prepared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="190"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="202"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="206"/>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="191"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="203"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="207"/>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="192"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="204"/>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="208"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="194"/>
        <source>Step 2 - Prepare and measure an absorption sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="200"/>
        <source>Measurement number (01 to 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="201"/>
        <source>Dilution prepared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="205"/>
        <source>Spectrum measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="214"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="215"/>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="217"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="219"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="220"/>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="228"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="240"/>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f03_session.cpp" line="380"/>
        <source>another computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSP</name>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="34"/>
        <source>Orvane 3 product picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="35"/>
        <source>An absorption spectrum with two bands over the visible range, and a cuvette in the light beam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="38"/>
        <source>Brenvale Limited
Orvane 3
Version 1.01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="43"/>
        <source>Loading :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="69"/>
        <source>Absorption Spectra of a Selection of Materials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="160"/>
        <source>wavelength / nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tvr_b03_f01_splash.cpp" line="164"/>
        <source>absorbance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TFRMSU</name>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="27"/>
        <source>A session file with this reference already exists.<byte value="xd"/>
Replacing it will erase all the work saved in it.<byte value="xd"/>
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="31"/>
        <source>Orvane 3 - Supervisor Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="45"/>
        <source>Supervisor Session Creation Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="56"/>
        <source>A different session can be created for each student or group of students running
the experiment. To create a session file, simply fill in the details in the form below
then press the &lt;Generate session file&gt; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="78"/>
        <source>Session reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="81"/>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="83"/>
        <source>Student name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="86"/>
        <source>Generate session file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="93"/>
        <source>Save Text Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="100"/>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/screens/tvr_b03_f04_supervisor.cpp" line="108"/>
        <source>Class Overview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orvane::TvrForm</name>
    <message>
        <location filename="../src/app/tvr_b03.cpp" line="240"/>
        <source>The &quot;Getting Started&quot; guide could not be opened.<byte value="xd"/>
It is the file Getting_Started.pdf in the program&apos;s documentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/tvr_form.cpp" line="45"/>
        <source>Footer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
