<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>ResourceStrings</name>
    <message>
        <location filename="../app/ActionTable.cpp" line="13"/>
        <source>&amp;New...</source>
        <translation>&amp;Ny...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="15"/>
        <source>&amp;Open...</source>
        <translation>&amp;Åpne...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="17"/>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="19"/>
        <source>Save &amp;As...</source>
        <translation>Lagre &amp;som...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="21"/>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="24"/>
        <source>&amp;Print Simulation...</source>
        <translation>Skriv ut si&amp;mulering...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="26"/>
        <source>Save As I&amp;mage...</source>
        <translation>Lagre som &amp;bilde...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="27"/>
        <source>Copy &amp;Image</source>
        <translation>Kopier &amp;bilde</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="30"/>
        <source>Print Acti&amp;vities...</source>
        <translation>Skriv ut akti&amp;viteter...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="31"/>
        <source>Print &amp;Grid...</source>
        <translation>Skriv ut &amp;tabell...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="34"/>
        <source>Print &amp;Orbit Data...</source>
        <translation>Skriv ut &amp;banedata...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="35"/>
        <source>Copy Grid</source>
        <translation>Kopier tabell</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="38"/>
        <source>Copy Orbit Data</source>
        <translation>Kopier banedata</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="39"/>
        <source>&amp;Exit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="41"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="44"/>
        <source>Start &amp;All</source>
        <translation>Start &amp;alle</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="45"/>
        <source>Sto&amp;p All</source>
        <translation>Sto&amp;pp alle</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="47"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="49"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="51"/>
        <source>&amp;Hint</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="53"/>
        <source>&amp;Time</source>
        <translation>&amp;Tid</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="55"/>
        <source>T&amp;rack</source>
        <translation>&amp;Bane</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="58"/>
        <source>&amp;Center of Mass</source>
        <translation>&amp;Massesenter</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="60"/>
        <source>&amp;Start Position</source>
        <translation>&amp;Startposisjon</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="62"/>
        <source>&amp;Intermediate Position</source>
        <translation>&amp;Mellomposisjoner</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="63"/>
        <source>&amp;Speed</source>
        <translation>&amp;Fart</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="66"/>
        <source>&amp;Acceleration</source>
        <translation>&amp;Akselerasjon</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="67"/>
        <source>&amp;Distance</source>
        <translation>A&amp;vstand</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="69"/>
        <source>&amp;Energy</source>
        <translation>&amp;Energi</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="72"/>
        <source>Velocity Vector</source>
        <translation>Hastighetsvektor</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="74"/>
        <source>Acceleratio&amp;n Vector</source>
        <translation>Akselerasjons&amp;vektor</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="76"/>
        <source>&amp;Orbit Projection</source>
        <translation>Bane&amp;projeksjon</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="78"/>
        <source>&amp;Change Time Interval...</source>
        <translation>&amp;Endre tidsintervall...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="80"/>
        <source>&amp;Variable Time Interval</source>
        <translation>&amp;Variabelt tidsintervall</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="82"/>
        <source>&amp;Time Format</source>
        <translation>&amp;Tidsformat</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="83"/>
        <source>&amp;Seconds</source>
        <translation>&amp;Sekunder</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="86"/>
        <source>&amp;Years and Days</source>
        <translation>&amp;År og dager</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="88"/>
        <source>&amp;Update Coordinates</source>
        <translation>&amp;Oppdater koordinater</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="90"/>
        <source>Change Track Color...</source>
        <translation>Endre banefarge...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="92"/>
        <source>&amp;Reverse Orbit</source>
        <translation>&amp;Snu banene</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="94"/>
        <source>&amp;Edit Parameters...</source>
        <translation>&amp;Rediger parametere...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="96"/>
        <source>&amp;Edit Intermediate Position...</source>
        <translation>Rediger &amp;mellomposisjoner...</translation>
    </message>
    <message>
        <location filename="../app/ActionTable.cpp" line="98"/>
        <source>Change &amp;G...</source>
        <translation>Endre &amp;G...</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="29"/>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="32"/>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="35"/>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="38"/>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="42"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="45"/>
        <location filename="../resources/ParameterPageStrings.cpp" line="12"/>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="48"/>
        <location filename="../resources/ParameterPageStrings.cpp" line="68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="51"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="54"/>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="57"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="60"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="63"/>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="66"/>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="69"/>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="11"/>
        <source>Change time interval dt</source>
        <translation>Endre tidsintervallet dt</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="12"/>
        <source>Set dt</source>
        <translation>Velg dt</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="13"/>
        <source>Automatically</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="14"/>
        <source>Manually</source>
        <translation>Manuelt</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="15"/>
        <source>Current value of dt. </source>
        <translation>Nåværende verdi av dt. </translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="16"/>
        <source>dt (seconds): </source>
        <translation>dt (sekunder): </translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="17"/>
        <source>Gravitational constant</source>
        <translation>Gravitasjonskonstanten</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="18"/>
        <source>Current value of the gravitational constant</source>
        <translation>Nåværende verdi av gravitasjonskonstanten</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="19"/>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="20"/>
        <source>Accept the above value for G</source>
        <translation>Godta verdien ovenfor for G</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="21"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="22"/>
        <source>Set  G to its real value of 6.67E-11 Nm^2 /kg^2
and the changes in G, m1 and m2 to 0.</source>
        <translation>Sett G til den virkelige verdien 6,67E-11 Nm^2 /kg^2
og endringene i G, m1 og m2 til 0.</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="25"/>
        <source>Change colors of tracks</source>
        <translation>Endre fargene på banene</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="26"/>
        <source>Click on a body to change the color of its track</source>
        <translation>Klikk på et legeme for å endre fargen på banen</translation>
    </message>
    <message>
        <location filename="../resources/FileStrings.cpp" line="8"/>
        <source>Save changes to %1?</source>
        <translation>Vil du lagre endringene i %1?</translation>
    </message>
    <message>
        <location filename="../resources/FileStrings.cpp" line="12"/>
        <source>Simulation file (*.sim) to open.</source>
        <translation>Simuleringsfil (*.sim) som skal åpnes.</translation>
    </message>
    <message>
        <location filename="../resources/FileStrings.cpp" line="16"/>
        <source>Simulates two to ten bodies under Newtonian gravity, for teaching physics.</source>
        <translation>Simulerer to til ti legemer under newtonsk gravitasjon, for fysikkundervisning.</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="11"/>
        <source>Click on a graph to copy it to the clipboard</source>
        <translation>Klikk på en graf for å kopiere den til utklippstavlen</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="12"/>
        <source>Distance /  km</source>
        <translation>Avstand /  km</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="13"/>
        <source>Acceleration /  m/s/s</source>
        <translation>Akselerasjon /  m/s/s</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="14"/>
        <source>Speed/  m/s</source>
        <translation>Fart/  m/s</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="15"/>
        <source>Energy /  J</source>
        <translation>Energi /  J</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="16"/>
        <location filename="../resources/GraphStrings.cpp" line="22"/>
        <source>Time /s</source>
        <translation>Tid /s</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="17"/>
        <source>Insufficient memory to draw the graph.</source>
        <translation>Ikke nok minne til å tegne grafen.</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="18"/>
        <source>Save Graph Data as CSV...</source>
        <translation>Lagre grafdata som CSV...</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="19"/>
        <source>Save Graph Data</source>
        <translation>Lagre grafdata</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="20"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="21"/>
        <source>Could not write the file.</source>
        <translation>Kunne ikke skrive filen.</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="23"/>
        <source>Distance 1-2 /km</source>
        <translation>Avstand 1-2 /km</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="24"/>
        <source>Distance 1-3 /km</source>
        <translation>Avstand 1-3 /km</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="25"/>
        <source>Distance 2-3 /km</source>
        <translation>Avstand 2-3 /km</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="26"/>
        <source>Speed 1 /m/s</source>
        <translation>Fart 1 /m/s</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="27"/>
        <source>Speed 2 /m/s</source>
        <translation>Fart 2 /m/s</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="28"/>
        <source>Speed 3 /m/s</source>
        <translation>Fart 3 /m/s</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="29"/>
        <source>Acceleration 1 /m/s2</source>
        <translation>Akselerasjon 1 /m/s2</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="30"/>
        <source>Acceleration 2 /m/s2</source>
        <translation>Akselerasjon 2 /m/s2</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="31"/>
        <source>Acceleration 3 /m/s2</source>
        <translation>Akselerasjon 3 /m/s2</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="32"/>
        <source>Kinetic energy /J</source>
        <translation>Kinetisk energi /J</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="33"/>
        <source>Potential energy /J</source>
        <translation>Potensiell energi /J</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="34"/>
        <source>Kinetic energy</source>
        <translation>Kinetisk energi</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="35"/>
        <source>Potential energy</source>
        <translation>Potensiell energi</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="36"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="11"/>
        <source>Kelvara 2.2</source>
        <translation>Kelvara 2.2</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="12"/>
        <source>Untitled</source>
        <translation>Uten navn</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="13"/>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="14"/>
        <source>&amp;Simulation</source>
        <translation>&amp;Simulering</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="15"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="16"/>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="17"/>
        <source>&amp;Options</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="18"/>
        <source>&amp;Window</source>
        <translation>Vi&amp;ndu</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="19"/>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="20"/>
        <source>&amp;Maximize</source>
        <translation>&amp;Maksimer</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="21"/>
        <source>&amp;Quarter Size</source>
        <translation>&amp;Kvart størrelse</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="22"/>
        <source>&amp;Tile</source>
        <translation>&amp;Side om side</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="23"/>
        <source>Kelvara &amp;Help</source>
        <translation>Kelvara-&amp;hjelp</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="24"/>
        <source>&amp;Check for New Release...</source>
        <translation>Se etter &amp;ny versjon...</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="25"/>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="26"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="27"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="28"/>
        <source>Simulation file (*.sim)</source>
        <translation>Simuleringsfil (*.sim)</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="29"/>
        <source>Open simulation parameters file</source>
        <translation>Åpne fil med simuleringsparametere</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="30"/>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="31"/>
        <source>Save simulation as image</source>
        <translation>Lagre simuleringen som bilde</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="32"/>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="33"/>
        <source>Activities</source>
        <translation>Aktiviteter</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="34"/>
        <source>Simulation</source>
        <translation>Simulering</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="35"/>
        <source>Graphs</source>
        <translation>Grafer</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="36"/>
        <source>Windows should have more than 256 colors available to view the graphics properly.</source>
        <translation>Skjermen bør ha mer enn 256 farger for at grafikken skal vises riktig.</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="39"/>
        <source>Windows should have the default small or large fonts.<byte value="xd"/>Some of the text may now be difficult to read.</source>
        <translation>Skjermen bør bruke standard små eller store skrifter.</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="15"/>
        <source> Speed (m/s)</source>
        <translation> Fart (m/s)</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="16"/>
        <source> Acceleration (m/s/s)</source>
        <translation> Akselerasjon (m/s/s)</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="17"/>
        <source> Distance (km)</source>
        <translation> Avstand (km)</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="18"/>
        <source> Kinetic energy (J)</source>
        <translation> Kinetisk energi (J)</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="19"/>
        <source>Total Ek</source>
        <translation>Total Ek</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="20"/>
        <source> Potential energy (J)</source>
        <translation> Potensiell energi (J)</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="21"/>
        <source> Total energy (J)</source>
        <translation> Total energi (J)</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="22"/>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="23"/>
        <source>Orbital data</source>
        <translation>Banedata</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="24"/>
        <source>Could not find a default printer</source>
        <translation>Fant ingen standardskriver</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="25"/>
        <source>Orbit data</source>
        <translation>Banedata</translation>
    </message>
    <message>
        <location filename="../resources/OutputStrings.cpp" line="12"/>
        <source>Print date </source>
        <translation>Utskriftsdato </translation>
    </message>
    <message>
        <location filename="../resources/OutputStrings.cpp" line="13"/>
        <source>Body parameters of </source>
        <translation>Legemeparametere for </translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="10"/>
        <source>Number of Bodies:</source>
        <translation>Antall legemer:</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="11"/>
        <source>Maximum value: 10</source>
        <translation>Største verdi: 10</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="13"/>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="14"/>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="15"/>
        <source>Click to change color of body</source>
        <translation>Klikk for å endre fargen på legemet</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="16"/>
        <source>Bodies</source>
        <translation>Legemer</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="17"/>
        <source>Ready-made bodies</source>
        <translation>Ferdige legemer</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="18"/>
        <source>Scale</source>
        <translation>Målestokk</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="19"/>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="20"/>
        <source>Window Width (km) :</source>
        <translation>Vindusbredde (km) :</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="21"/>
        <source>Width of the simulation page</source>
        <translation>Bredden av simuleringssiden</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="22"/>
        <source>Projection Plane</source>
        <translation>Projeksjonsplan</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="23"/>
        <source>xy</source>
        <translation>xy</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="24"/>
        <source>xz</source>
        <translation>xz</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="25"/>
        <source>yz</source>
        <translation>yz</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="26"/>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="27"/>
        <source>Position in Window</source>
        <translation>Plassering i vinduet</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="28"/>
        <source>Center of Mass</source>
        <translation>Massesenter</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="29"/>
        <source>Body no </source>
        <translation>Legeme nr. </translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="30"/>
        <source>Center</source>
        <translation>Midten</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="31"/>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="32"/>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="33"/>
        <source>Corner</source>
        <translation>Hjørne</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="34"/>
        <source>3D parameters</source>
        <translation>3D-parametere</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="35"/>
        <source>View Distance:</source>
        <translation>Synsavstand:</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="36"/>
        <source>Distance from the observer to the origin in units of Scale.
Must be between 0.2 and 10.</source>
        <translation>Avstanden fra observatøren til origo i enheter av målestokken.
Må være mellom 0,2 og 10.</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="39"/>
        <source>View Angle: </source>
        <translation>Synsvinkel: </translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="40"/>
        <source>Angle between the z-axis and line from observer to the origin.
Must be between -90 and 90 degrees.</source>
        <translation>Vinkelen mellom z-aksen og linjen fra observatøren til origo.
Må være mellom -90 og 90 grader.</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="43"/>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="44"/>
        <source>Scaled Size: </source>
        <translation>Skalert størrelse: </translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="45"/>
        <source>Check here  to scale the bodies to approximately correct relative sizes on the screen</source>
        <translation>Kryss av her for å vise legemene i omtrent riktig innbyrdes størrelse på skjermen</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="48"/>
        <source>Graphs:</source>
        <translation>Grafer:</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="49"/>
        <source>Draw graphs of distance, velocity, acceleration and  energy v. time.
Number of bodies must be less than four.</source>
        <translation>Tegn grafer av avstand, fart, akselerasjon og energi mot tid.
Antall legemer må være mindre enn fire.</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="52"/>
        <source>Coordinate System:</source>
        <translation>Koordinatsystem:</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="53"/>
        <source>Draw a coordinate system on the simulation page</source>
        <translation>Tegn et koordinatsystem på simuleringssiden</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="54"/>
        <source>Stellar Background:</source>
        <translation>Stjernebakgrunn:</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="55"/>
        <source>Display a stellar background image on the simulation page for decoration</source>
        <translation>Vis et bilde av stjernehimmelen som pynt på simuleringssiden</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="57"/>
        <source>Velocity of Center of Mass</source>
        <translation>Massesenterets hastighet</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="58"/>
        <source>Set the velocity of the center of mass</source>
        <translation>Angi massesenterets hastighet</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="59"/>
        <source>vx (m/s):</source>
        <translation>vx (m/s):</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="60"/>
        <source>vy(m/s):</source>
        <translation>vy(m/s):</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="61"/>
        <source>vz (m/s):</source>
        <translation>vz (m/s):</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="62"/>
        <source>Background Color of Simulation:</source>
        <translation>Bakgrunnsfarge for simuleringen:</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="63"/>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="64"/>
        <source>White</source>
        <translation>Hvit</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="65"/>
        <source>You may choose white background if you intend to print the simulation page</source>
        <translation>Velg gjerne hvit bakgrunn hvis du vil skrive ut simuleringssiden</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="69"/>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="70"/>
        <source>Click on a body and drag it to a name field. This is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="71"/>
        <source>the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="72"/>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="73"/>
        <source>Press Space to put it on the current row of the grid.</source>
        <translation>Trykk mellomrom for å sette det inn på den valgte raden i tabellen.</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="74"/>
        <source>Body %1 colour: %2</source>
        <translation>Farge for legeme %1: %2</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="75"/>
        <source>Place of the center of mass</source>
        <translation>Massesenterets plassering</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="76"/>
        <source>Place of the body</source>
        <translation>Legemets plassering</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="85"/>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="86"/>
        <source>white</source>
        <translation>hvit</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="87"/>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="88"/>
        <source>silver</source>
        <translation>sølv</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="89"/>
        <source>dark grey</source>
        <translation>mørkegrå</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="90"/>
        <source>red</source>
        <translation>rød</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="91"/>
        <source>maroon</source>
        <translation>rødbrun</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="92"/>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="93"/>
        <source>orange</source>
        <translation>oransje</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="94"/>
        <source>light orange</source>
        <translation>lys oransje</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="95"/>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="96"/>
        <source>light yellow</source>
        <translation>lysegul</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="97"/>
        <source>olive</source>
        <translation>oliven</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="98"/>
        <source>lime</source>
        <translation>limegrønn</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="99"/>
        <source>green</source>
        <translation>grønn</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="100"/>
        <source>spring green</source>
        <translation>vårgrønn</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="101"/>
        <source>teal</source>
        <translation>blågrønn</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="102"/>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="103"/>
        <source>sky blue</source>
        <translation>himmelblå</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="104"/>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="105"/>
        <source>navy</source>
        <translation>marineblå</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="106"/>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="107"/>
        <source>fuchsia</source>
        <translation>fuksia</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="108"/>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="109"/>
        <source>violet</source>
        <translation>fiolett</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="113"/>
        <source>the Sun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="114"/>
        <source>Mercury.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="115"/>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="116"/>
        <source>the Earth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="117"/>
        <source>the Moon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="118"/>
        <source>Mars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="119"/>
        <source>Jupiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="120"/>
        <source>Saturn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="121"/>
        <source>Uranus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="122"/>
        <source>Neptune.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="123"/>
        <source>Pluto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="124"/>
        <source>a satellite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="125"/>
        <source>a rocket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="14"/>
        <source>%1 and %2 have collided!<byte value="xd"/>Simulation terminated.</source>
        <translation>%1 og %2 har kollidert!</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="15"/>
        <source>The speed has become greater than 10% of the speed of light!<byte value="xd"/>May be due to unrealistic values of some of the parameters.<byte value="xd"/>Simulation terminated.</source>
        <translation>Farten har blitt større enn 10 % av lysfarten!</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="19"/>
        <source>The program tried to perform an illegal floating point operation.<byte value="xd"/>The simulation rate (i.e. dt) may be too large,<byte value="xd"/>the distance between two bodies has become very large,<byte value="xd"/>or you have entered implausible values for some of the parameters.</source>
        <translation>Programmet prøvde å utføre en ugyldig flyttallsoperasjon.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="24"/>
        <source>Body %1</source>
        <translation>Legeme %1</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="25"/>
        <source>Invalid number format.<byte value="xd"/>Use +, - , digits, decimal separator and E<byte value="xd"/>e.g. -3.45E7</source>
        <translation>Ugyldig tallformat.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="28"/>
        <source>Invalid number.</source>
        <translation>Ugyldig tall.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="29"/>
        <source>Mass must be greater than zero.</source>
        <translation>Massen må være større enn null.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="30"/>
        <source>Unrealistically large mass!</source>
        <translation>Urealistisk stor masse!</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="31"/>
        <source>Radius must be greater than zero.</source>
        <translation>Radien må være større enn null.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="32"/>
        <source>Unrealistically large radius!</source>
        <translation>Urealistisk stor radius!</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="33"/>
        <source>Unrealistically large position coordinate!</source>
        <translation>Urealistisk stor posisjonskoordinat!</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="34"/>
        <source>Speed is greater than 10% of speed of light.<byte value="xd"/>The simulation will not give correct results.<byte value="xd"/>Please decrease speed.</source>
        <translation>Farten er større enn 10 % av lysfarten.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="38"/>
        <source>Invalid number in scale field.</source>
        <translation>Ugyldig tall i feltet for målestokk.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="39"/>
        <source>Scale must be greater than zero.</source>
        <translation>Målestokken må være større enn null.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="40"/>
        <source>The chosen scale was too small.<byte value="xd"/>It has been increased.</source>
        <translation>Den valgte målestokken var for liten.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="41"/>
        <source>Invalid number in view distance field.</source>
        <translation>Ugyldig tall i feltet for synsavstand.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="42"/>
        <source>Invalid number in view angle field.</source>
        <translation>Ugyldig tall i feltet for synsvinkel.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="43"/>
        <source>View distance must be in the interval 0.2 to 10.</source>
        <translation>Synsavstanden må være i intervallet 0,2 til 10.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="44"/>
        <source>View angle must be in the interval -90 to 90 degrees.</source>
        <translation>Synsvinkelen må være i intervallet -90 til 90 grader.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="45"/>
        <source>Invalid value for vx.</source>
        <translation>Ugyldig verdi for vx.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="46"/>
        <source>Invalid value for vy.</source>
        <translation>Ugyldig verdi for vy.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="47"/>
        <source>Invalid value for vz.</source>
        <translation>Ugyldig verdi for vz.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="48"/>
        <source>vx is greater than 10% of speed of light</source>
        <translation>vx er større enn 10 % av lysfarten</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="49"/>
        <source>vy is greater than 10% of speed of light</source>
        <translation>vy er større enn 10 % av lysfarten</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="50"/>
        <source>vz is greater than 10% of speed of light</source>
        <translation>vz er større enn 10 % av lysfarten</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="51"/>
        <source>Body no %1</source>
        <translation>Legeme nr. %1</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="52"/>
        <source>%1 and %2 are too close.<byte value="xd"/>Increase distance or decrease radii.</source>
        <translation>%1 og %2 er for nær hverandre.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="54"/>
        <source>Invalid value for dt</source>
        <translation>Ugyldig verdi for dt</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="55"/>
        <source>dt must be greater than 0.</source>
        <translation>dt må være større enn 0.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="56"/>
        <source>Invalid value for G.</source>
        <translation>Ugyldig verdi for G.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="57"/>
        <source>dt cannot be computed automatically when G is zero or negative.<byte value="xd"/>Set dt manually, or give G a positive value.</source>
        <translation>dt kan ikke beregnes automatisk når G er null eller negativ.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="60"/>
        <source>Unable to read file.</source>
        <translation>Kan ikke lese filen.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="61"/>
        <source>Invalid file format.</source>
        <translation>Ugyldig filformat.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="62"/>
        <source>Invalid filename.</source>
        <translation>Ugyldig filnavn.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="63"/>
        <source>No write access.<byte value="xd"/>Try another file name.</source>
        <translation>Ingen skrivetilgang.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="64"/>
        <source>Invalid disk.</source>
        <translation>Ugyldig disk.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="65"/>
        <source>Disk is write protected.</source>
        <translation>Disken er skrivebeskyttet.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="66"/>
        <source>Disk not ready.</source>
        <translation>Disken er ikke klar.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="67"/>
        <source>Insufficient disk space.</source>
        <translation>Ikke nok diskplass.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="68"/>
        <source>An unknown error occurred while writing to the disk.</source>
        <translation>Det oppstod en ukjent feil under skriving til disken.</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="11"/>
        <source>Starts and stops the simulation.</source>
        <translation>Starter og stopper simuleringen.</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="12"/>
        <source>Restart simulation with the data in Parameters window</source>
        <translation>Start simuleringen på nytt med dataene i parametervinduet</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="13"/>
        <source>ReStart</source>
        <translation>Omstart</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="14"/>
        <source> - xy plane</source>
        <translation> - xy-planet</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="15"/>
        <source> - xz plane</source>
        <translation> - xz-planet</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="16"/>
        <source> - yz plane</source>
        <translation> - yz-planet</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="17"/>
        <source> - 3D view</source>
        <translation> - 3D-visning</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="18"/>
        <source>0 s</source>
        <translation>0 s</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="19"/>
        <source>0 s </source>
        <translation>0 s </translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="20"/>
        <source>0 y 0 d </source>
        <translation>0 y 0 d </translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="21"/>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="22"/>
        <source>Slower</source>
        <translation>Saktere</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="23"/>
        <source>Faster</source>
        <translation>Raskere</translation>
    </message>
    <message>
        <location filename="../resources/ViewStrings.cpp" line="11"/>
        <source>Zoom limit has been reached.</source>
        <translation>Zoomegrensen er nådd.</translation>
    </message>
    <message>
        <location filename="../resources/ViewStrings.cpp" line="12"/>
        <source>Decrease simulation speed</source>
        <translation>Senk simuleringsfarten</translation>
    </message>
    <message>
        <location filename="../resources/ViewStrings.cpp" line="13"/>
        <source>Increase simulation speed</source>
        <translation>Øk simuleringsfarten</translation>
    </message>
</context>
</TS>
