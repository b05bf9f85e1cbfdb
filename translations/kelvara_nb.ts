<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>HelpContents</name>
    <message>
        <location filename="../resources/HelpStrings.cpp" line="+62"/>
        <source>Kelvara Help</source>
        <translation>Kelvara-hjelp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Getting started</source>
        <translation>Kom i gang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The main window</source>
        <translation>Hovedvinduet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The simulation window</source>
        <translation>Simuleringsvinduet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Parameters page</source>
        <translation>Parametersiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Activities page</source>
        <translation>Aktivitetssiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Simulation page</source>
        <translation>Simuleringssiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Graphs page</source>
        <translation>Grafsiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The File menu</source>
        <translation>Fil-menyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Simulation and Zoom menus</source>
        <translation>Menyene Simulering og Zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The View menu</source>
        <translation>Vis-menyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Options menu</source>
        <translation>Innstillinger-menyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Window menu</source>
        <translation>Vindu-menyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Help menu</source>
        <translation>Hjelp-menyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The dialogs</source>
        <translation>Dialogvinduene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Parameters</source>
        <translation>Rediger parametere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Time Interval</source>
        <translation>Endre tidssteg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change G: the gravitational constant</source>
        <translation>Gravitasjonskonstanten G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Track Color</source>
        <translation>Endre banefarge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Intermediate Position</source>
        <translation>Rediger mellomposisjoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About Kelvara</source>
        <translation>Om Kelvara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Kelvara</source>
        <translation>Oppdater Kelvara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The simulation file</source>
        <translation>Simuleringsfilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The lessons</source>
        <translation>Leksjonene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kelvara-cli</source>
        <translation>kelvara-cli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Messages</source>
        <translation>Meldinger</translation>
    </message>
</context>
<context>
    <name>ResourceStrings</name>
    <message>
        <location filename="../app/ActionTable.cpp" line="+13"/>
        <source>&amp;New...</source>
        <translation>&amp;Ny...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Åpne...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As...</source>
        <translation>Lagre &amp;som...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print Simulation...</source>
        <translation>Skriv ut si&amp;mulering...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As I&amp;mage...</source>
        <translation>Lagre som b&amp;ilde...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Image</source>
        <translation>Kopier &amp;bilde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Acti&amp;vities...</source>
        <translation>Skriv ut akti&amp;viteter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print &amp;Grid...</source>
        <translation>Skriv ut &amp;tabell...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print &amp;Orbit Data...</source>
        <translation>Skriv ut ban&amp;edata...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Grid</source>
        <translation>Kopier tabell</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Orbit Data</source>
        <translation>Kopier banedata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Exit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start &amp;All</source>
        <translation>Start &amp;alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sto&amp;p All</source>
        <translation>Sto&amp;pp alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;inn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hint</source>
        <translation>&amp;Tips</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Time</source>
        <translation>T&amp;id</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>T&amp;rack</source>
        <translation>&amp;Bane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Center of Mass</source>
        <translation>&amp;Massesenter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Start Position</source>
        <translation>&amp;Startposisjon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Intermediate Position</source>
        <translation>Me&amp;llomposisjoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speed</source>
        <translation>&amp;Fart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Acceleration</source>
        <translation>&amp;Akselerasjon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Distance</source>
        <translation>A&amp;vstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Energy</source>
        <translation>&amp;Energi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Velocity Vector</source>
        <translation>Hastighetsvektor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Acceleratio&amp;n Vector</source>
        <translation>Akselerasjonsve&amp;ktor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Orbit Projection</source>
        <translation>Bane&amp;projeksjon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Change Time Interval...</source>
        <translation>&amp;Endre tidssteg...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Variable Time Interval</source>
        <translation>&amp;Variabelt tidssteg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Time Format</source>
        <translation>&amp;Tidsformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Seconds</source>
        <translation>&amp;Sekunder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Years and Days</source>
        <translation>&amp;År og dager</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Update Coordinates</source>
        <translation>&amp;Oppdater koordinater</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Track Color...</source>
        <translation>Endre banefarge...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reverse Orbit</source>
        <translation>&amp;Snu banene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Parameters...</source>
        <translation>&amp;Rediger parametere...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Edit Intermediate Position...</source>
        <translation>Rediger &amp;mellomposisjoner...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change &amp;G...</source>
        <translation>Endre &amp;G...</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="+29"/>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../resources/ParameterPageStrings.cpp" line="+12"/>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <location filename="../resources/AboutStrings.cpp" line="+10"/>
        <source>About Kelvara</source>
        <translation>Om Kelvara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>version </source>
        <translation>versjon </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by Brellum</source>
        <translation>Laget av Brellum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures: NASA, NASA/JPL-Caltech, USGS, Axel Mellinger, Björn Jónsson, James Hastings-Trew, Oleg Pluton, Sun Gang, Fabian Neyer and the Stellarium, Celestia and Gravit contributors (see CREDITS.md).</source>
        <translation>Bilder: NASA, NASA/JPL-Caltech, USGS, Axel Mellinger, Björn Jónsson, James Hastings-Trew, Oleg Pluton, Sun Gang, Fabian Neyer og bidragsyterne til Stellarium, Celestia og Gravit (se CREDITS.md).</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../resources/CommonStrings.cpp" line="+3"/>
        <location filename="../resources/ParameterPageStrings.cpp" line="+56"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../resources/CommonStrings.cpp" line="+3"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Discard</source>
        <translation>Forkast</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="+11"/>
        <source>Change time interval dt</source>
        <translation>Endre tidssteget dt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set dt</source>
        <translation>Angi dt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manually</source>
        <translation>Manuelt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current value of dt. </source>
        <translation>Nåværende verdi av dt. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dt (seconds): </source>
        <translation>dt (sekunder): </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gravitational constant</source>
        <translation>Gravitasjonskonstant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current value of the gravitational constant</source>
        <translation>Nåværende verdi av gravitasjonskonstanten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accept the above value for G</source>
        <translation>Godta verdien ovenfor for G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set  G to its real value of 6.67E-11 Nm^2 /kg^2
and the changes in G, m1 and m2 to 0.</source>
        <translation>Sett G til den virkelige verdien 6,67E-11 Nm^2 /kg^2
og endringene i G, m1 og m2 til 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit parameters</source>
        <translation>Rediger parametere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show velocity of </source>
        <translation>Vis hastigheten til </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>with respect to</source>
        <translation>i forhold til</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plane:</source>
        <translation>Plan:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central Body: </source>
        <translation>Sentrallegeme: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vx</source>
        <translation>vx</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy</source>
        <translation>vy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vz</source>
        <translation>vz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>z</source>
        <translation>z</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to move the velocity arrow and change the velocity</source>
        <translation>Klikk for å flytte hastighetspilen og endre hastigheten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the velocity components manually for this zero-velocity body!</source>
        <translation>Dette legemet står i ro: angi hastighetskomponentene for hånd!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have reached the maximum speed limit of 10% of the speed of light.
You cannot increase the speed beyond this.</source>
        <translation>Du har nådd fartsgrensen på 10 % av lysfarten.
Farten kan ikke økes mer enn dette.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change colors of tracks</source>
        <translation>Endre banefarger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on a body to change the color of its track</source>
        <translation>Klikk på et legeme for å endre fargen på banen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intermediate positions</source>
        <translation>Mellomposisjoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time interval: </source>
        <translation>Tidsintervall: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time between each permanent painting of bodies.
It should be greater than %1 s</source>
        <translation>Tiden mellom hver varige tegning av legemene.
Den bør være større enn %1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Connecting lines:</source>
        <translation>Forbindelseslinjer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw lines from bodies to the center</source>
        <translation>Tegn linjer fra legemene til sentrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show positions for :</source>
        <translation>Vis posisjoner for :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check which bodies to paint in intermediate positions</source>
        <translation>Kryss av for legemene som skal tegnes i mellomposisjoner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number format.
Use +, - , digits, decimal separator and E
e.g. -3.45E7</source>
        <translation>Ugyldig tallformat.
Bruk +, - , sifre, desimaltegn og E
f.eks. -3,45E7</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The entered time is too small.</source>
        <translation>Den angitte tiden er for liten.</translation>
    </message>
    <message>
        <location filename="../resources/FileStrings.cpp" line="+8"/>
        <source>Save changes to %1?</source>
        <translation>Vil du lagre endringene i %1?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Simulation file (*.sim) to open.</source>
        <translation>Simuleringsfil (*.sim) som skal åpnes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Simulates two to ten bodies under Newtonian gravity, for teaching physics.</source>
        <translation>Simulerer to til ti legemer under newtonsk gravitasjon, for fysikkundervisning.</translation>
    </message>
    <message>
        <location filename="../resources/GraphStrings.cpp" line="+11"/>
        <source>Click on a graph to copy it to the clipboard</source>
        <translation>Klikk på en graf for å kopiere den til utklippstavlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance /  km</source>
        <translation>Avstand /  km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration /  m/s/s</source>
        <translation>Akselerasjon /  m/s/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed/  m/s</source>
        <translation>Fart/  m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy /  J</source>
        <translation>Energi /  J</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Time /s</source>
        <translation>Tid /s</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Insufficient memory to draw the graph.</source>
        <translation>Ikke nok minne til å tegne grafen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Graph Data as CSV...</source>
        <translation>Lagre grafdata som CSV...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save Graph Data</source>
        <translation>Lagre grafdata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write the file.</source>
        <translation>Kunne ikke skrive filen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distance 1-2 /km</source>
        <translation>Avstand 1-2 /km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance 1-3 /km</source>
        <translation>Avstand 1-3 /km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Distance 2-3 /km</source>
        <translation>Avstand 2-3 /km</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed 1 /m/s</source>
        <translation>Fart 1 /m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed 2 /m/s</source>
        <translation>Fart 2 /m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed 3 /m/s</source>
        <translation>Fart 3 /m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration 1 /m/s2</source>
        <translation>Akselerasjon 1 /m/s2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration 2 /m/s2</source>
        <translation>Akselerasjon 2 /m/s2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Acceleration 3 /m/s2</source>
        <translation>Akselerasjon 3 /m/s2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kinetic energy /J</source>
        <translation>Kinetisk energi /J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Potential energy /J</source>
        <translation>Potensiell energi /J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kinetic energy</source>
        <translation>Kinetisk energi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Potential energy</source>
        <translation>Potensiell energi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <location filename="../resources/MainWindowStrings.cpp" line="+11"/>
        <source>Kelvara 2.2</source>
        <translation>Kelvara 2.2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untitled</source>
        <translation>Uten navn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Simulation</source>
        <translation>&amp;Simulering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Window</source>
        <translation>Vi&amp;ndu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Maximize</source>
        <translation>&amp;Maksimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quarter Size</source>
        <translation>&amp;Kvart størrelse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tile</source>
        <translation>&amp;Side om side</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvara &amp;Help</source>
        <translation>Kelvara-&amp;hjelp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Check for New Release...</source>
        <translation>Se etter &amp;ny versjon...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation file (*.sim)</source>
        <translation>Simuleringsfil (*.sim)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open simulation parameters file</source>
        <translation>Åpne fil med simuleringsparametere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save simulation as image</source>
        <translation>Lagre simuleringen som bilde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activities</source>
        <translation>Aktiviteter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simulation</source>
        <translation>Simulering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graphs</source>
        <translation>Grafer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows should have more than 256 colors available to view the graphics properly.</source>
        <translation>Skjermen bør ha mer enn 256 farger for at grafikken skal vises riktig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows should have the default small or large fonts.<byte value="xd"/>Some of the text may now be difficult to read.</source>
        <translation>Skjermen bør bruke standard små eller store skrifter.<byte value="xd"/>Noe av teksten kan da bli vanskelig å lese.</translation>
    </message>
    <message>
        <location filename="../resources/OrbitDataStrings.cpp" line="+15"/>
        <source> Speed (m/s)</source>
        <translation> Fart (m/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Acceleration (m/s/s)</source>
        <translation> Akselerasjon (m/s/s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Distance (km)</source>
        <translation> Avstand (km)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Kinetic energy (J)</source>
        <translation> Kinetisk energi (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total Ek</source>
        <translation>Total Ek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Potential energy (J)</source>
        <translation> Potensiell energi (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Total energy (J)</source>
        <translation> Total energi (J)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbital data</source>
        <translation>Banedata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not find a default printer</source>
        <translation>Fant ingen standardskriver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orbit data</source>
        <translation>Banedata</translation>
    </message>
    <message>
        <location filename="../resources/OutputStrings.cpp" line="+12"/>
        <source>Print date </source>
        <translation>Utskriftsdato </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body parameters of </source>
        <translation>Legemeparametere for </translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="-58"/>
        <source>Number of Bodies:</source>
        <translation>Antall legemer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum value: 10</source>
        <translation>Største verdi: 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to change color of body</source>
        <translation>Klikk for å endre fargen på legemet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bodies</source>
        <translation>Legemer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready-made bodies</source>
        <translation>Ferdige legemer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale</source>
        <translation>Målestokk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window Width (km) :</source>
        <translation>Vindusbredde (km) :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Width of the simulation page</source>
        <translation>Bredden av simuleringssiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Projection Plane</source>
        <translation>Projeksjonsplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>xy</source>
        <translation>xy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>xz</source>
        <translation>xz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yz</source>
        <translation>yz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position in Window</source>
        <translation>Plassering i vinduet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center of Mass</source>
        <translation>Massesenter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body no </source>
        <translation>Legeme nr. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center</source>
        <translation>Midten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corner</source>
        <translation>Hjørne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3D parameters</source>
        <translation>3D-parametere</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="-31"/>
        <location filename="../resources/ParameterPageStrings.cpp" line="+1"/>
        <source>View Distance:</source>
        <translation>Synsavstand:</translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="+1"/>
        <source>Distance from the observer to the origin in units of Scale.
Must be between 0.2 and 10.</source>
        <translation>Avstanden fra observatøren til origo i enheter av målestokken.
Må være mellom 0,2 og 10.</translation>
    </message>
    <message>
        <location filename="../resources/DialogStrings.cpp" line="+1"/>
        <location filename="../resources/ParameterPageStrings.cpp" line="+3"/>
        <source>View Angle: </source>
        <translation>Synsvinkel: </translation>
    </message>
    <message>
        <location filename="../resources/ParameterPageStrings.cpp" line="+1"/>
        <source>Angle between the z-axis and line from observer to the origin.
Must be between -90 and 90 degrees.</source>
        <translation>Vinkelen mellom z-aksen og linjen fra observatøren til origo.
Må være mellom -90 og 90 grader.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scaled Size: </source>
        <translation>Skalert størrelse: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check here  to scale the bodies to approximately correct relative sizes on the screen</source>
        <translation>Kryss av her for å vise legemene i omtrent riktig innbyrdes størrelse på skjermen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graphs:</source>
        <translation>Grafer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw graphs of distance, velocity, acceleration and  energy v. time.
Number of bodies must be less than four.</source>
        <translation>Tegn grafer av avstand, fart, akselerasjon og energi mot tid.
Antall legemer må være mindre enn fire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Coordinate System:</source>
        <translation>Koordinatsystem:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Draw a coordinate system on the simulation page</source>
        <translation>Tegn et koordinatsystem på simuleringssiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stellar Background:</source>
        <translation>Stjernebakgrunn:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display a stellar background image on the simulation page for decoration</source>
        <translation>Vis et bilde av stjernehimmelen som pynt på simuleringssiden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Velocity of Center of Mass</source>
        <translation>Massesenterets hastighet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the velocity of the center of mass</source>
        <translation>Angi massesenterets hastighet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vx (m/s):</source>
        <translation>vx (m/s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy(m/s):</source>
        <translation>vy(m/s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vz (m/s):</source>
        <translation>vz (m/s):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Background Color of Simulation:</source>
        <translation>Bakgrunnsfarge for simuleringen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>Hvit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may choose white background if you intend to print the simulation page</source>
        <translation>Velg gjerne hvit bakgrunn hvis du vil skrive ut simuleringssiden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click on a body and drag it to a name field. This is </source>
        <translation>Klikk på et legeme og dra det til et navnefelt. Dette er </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the</source>
        <extracomment>Never shown: it turns the English body text into the body&apos;s name. Keep it as it is.</extracomment>
        <translation>the</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a</source>
        <extracomment>Never shown: it turns the English body text into the body&apos;s name. Keep it as it is.</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Space to put it on the current row of the grid.</source>
        <translation>Trykk mellomrom for å sette det inn på den valgte raden i tabellen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body %1 colour: %2</source>
        <translation>Farge for legeme %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place of the center of mass</source>
        <translation>Massesenterets plassering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Place of the body</source>
        <translation>Legemets plassering</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>white</source>
        <translation>hvit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>silver</source>
        <translation>sølv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dark grey</source>
        <translation>mørkegrå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rød</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>maroon</source>
        <translation>rødbrun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>oransje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light orange</source>
        <translation>lys oransje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>light yellow</source>
        <translation>lysegul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>olive</source>
        <translation>oliven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lime</source>
        <translation>limegrønn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>grønn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spring green</source>
        <translation>vårgrønn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>teal</source>
        <translation>blågrønn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sky blue</source>
        <translation>himmelblå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>navy</source>
        <translation>marineblå</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fuchsia</source>
        <translation>fuksia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>fiolett</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the Sun.</source>
        <translation>Solen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mercury.</source>
        <translation>Merkur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Venus</source>
        <translation>Venus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Earth.</source>
        <translation>Jorden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Moon.</source>
        <translation>Månen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mars.</source>
        <translation>Mars.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter.</source>
        <translation>Jupiter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturn.</source>
        <translation>Saturn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uranus.</source>
        <translation>Uranus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neptune.</source>
        <translation>Neptun.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pluto.</source>
        <translation>Pluto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a satellite.</source>
        <translation>en satellitt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a rocket.</source>
        <translation>en rakett.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No</source>
        <comment>number column of the body grid</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <location filename="../resources/ResourceStrings.cpp" line="+14"/>
        <source>%1 and %2 have collided!<byte value="xd"/>Simulation terminated.</source>
        <translation>%1 og %2 har kollidert!<byte value="xd"/>Simuleringen er avsluttet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The speed has become greater than 10% of the speed of light!<byte value="xd"/>May be due to unrealistic values of some of the parameters.<byte value="xd"/>Simulation terminated.</source>
        <translation>Farten har blitt større enn 10 % av lysfarten!<byte value="xd"/>Det kan skyldes urealistiske verdier for noen av parameterne.<byte value="xd"/>Simuleringen er avsluttet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The program tried to perform an illegal floating point operation.<byte value="xd"/>The simulation rate (i.e. dt) may be too large,<byte value="xd"/>the distance between two bodies has become very large,<byte value="xd"/>or you have entered implausible values for some of the parameters.</source>
        <translation>Programmet prøvde å utføre en ugyldig flyttallsoperasjon.<byte value="xd"/>Tidssteget (dt) kan være for stort,<byte value="xd"/>avstanden mellom to legemer kan ha blitt svært stor,<byte value="xd"/>eller du har angitt usannsynlige verdier for noen av parameterne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Body %1</source>
        <translation>Legeme %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number format.<byte value="xd"/>Use +, - , digits, decimal separator and E<byte value="xd"/>e.g. -3.45E7</source>
        <translation>Ugyldig tallformat.<byte value="xd"/>Bruk +, - , sifre, desimaltegn og E<byte value="xd"/>f.eks. -3,45E7</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid number.</source>
        <translation>Ugyldig tall.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mass must be greater than zero.</source>
        <translation>Massen må være større enn null.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unrealistically large mass!</source>
        <translation>Urealistisk stor masse!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Radius must be greater than zero.</source>
        <translation>Radien må være større enn null.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unrealistically large radius!</source>
        <translation>Urealistisk stor radius!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unrealistically large position coordinate!</source>
        <translation>Urealistisk stor posisjonskoordinat!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed is greater than 10% of speed of light.<byte value="xd"/>The simulation will not give correct results.<byte value="xd"/>Please decrease speed.</source>
        <translation>Farten er større enn 10 % av lysfarten.<byte value="xd"/>Simuleringen vil ikke gi riktige resultater.<byte value="xd"/>Reduser farten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid number in scale field.</source>
        <translation>Ugyldig tall i feltet for målestokk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale must be greater than zero.</source>
        <translation>Målestokken må være større enn null.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chosen scale was too small.<byte value="xd"/>It has been increased.</source>
        <translation>Den valgte målestokken var for liten.<byte value="xd"/>Den er blitt økt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number in view distance field.</source>
        <translation>Ugyldig tall i feltet for synsavstand.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number in view angle field.</source>
        <translation>Ugyldig tall i feltet for synsvinkel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View distance must be in the interval 0.2 to 10.</source>
        <translation>Synsavstanden må være i intervallet 0,2 til 10.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View angle must be in the interval -90 to 90 degrees.</source>
        <translation>Synsvinkelen må være i intervallet -90 til 90 grader.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value for vx.</source>
        <translation>Ugyldig verdi for vx.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value for vy.</source>
        <translation>Ugyldig verdi for vy.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value for vz.</source>
        <translation>Ugyldig verdi for vz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vx is greater than 10% of speed of light</source>
        <translation>vx er større enn 10 % av lysfarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vy is greater than 10% of speed of light</source>
        <translation>vy er større enn 10 % av lysfarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vz is greater than 10% of speed of light</source>
        <translation>vz er større enn 10 % av lysfarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body no %1</source>
        <translation>Legeme nr. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 are too close.<byte value="xd"/>Increase distance or decrease radii.</source>
        <translation>%1 og %2 er for nær hverandre.<byte value="xd"/>Øk avstanden eller reduser radiene.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid value for dt</source>
        <translation>Ugyldig verdi for dt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dt must be greater than 0.</source>
        <translation>dt må være større enn 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid value for G.</source>
        <translation>Ugyldig verdi for G.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dt cannot be computed automatically when G is zero or negative.<byte value="xd"/>Set dt manually, or give G a positive value.</source>
        <translation>dt kan ikke beregnes automatisk når G er null eller negativ.<byte value="xd"/>Angi dt manuelt, eller gi G en positiv verdi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to read file.</source>
        <translation>Kan ikke lese filen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid file format.</source>
        <translation>Ugyldig filformat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid filename.</source>
        <translation>Ugyldig filnavn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No write access.<byte value="xd"/>Try another file name.</source>
        <translation>Ingen skrivetilgang.<byte value="xd"/>Prøv et annet filnavn.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid disk.</source>
        <translation>Ugyldig disk.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk is write protected.</source>
        <translation>Disken er skrivebeskyttet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disk not ready.</source>
        <translation>Disken er ikke klar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insufficient disk space.</source>
        <translation>Ikke nok diskplass.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An unknown error occurred while writing to the disk.</source>
        <translation>Det oppstod en ukjent feil under skriving til disken.</translation>
    </message>
    <message>
        <location filename="../resources/RunStrings.cpp" line="+11"/>
        <source>Starts and stops the simulation.</source>
        <translation>Starter og stopper simuleringen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart simulation with the data in Parameters window</source>
        <translation>Start simuleringen på nytt med dataene i parametervinduet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ReStart</source>
        <translation>Omstart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - xy plane</source>
        <translation> - xy-planet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - xz plane</source>
        <translation> - xz-planet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - yz plane</source>
        <translation> - yz-planet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> - 3D view</source>
        <translation> - 3D-visning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 s</source>
        <translation>0 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 s </source>
        <translation>0 s </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>0 y 0 d </source>
        <translation>0 år 0 d </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 y %2 d </source>
        <translation>%1 år %2 d </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower</source>
        <translation>Saktere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faster</source>
        <translation>Raskere</translation>
    </message>
    <message>
        <location filename="../resources/ViewStrings.cpp" line="+11"/>
        <source>Zoom limit has been reached.</source>
        <translation>Zoomegrensen er nådd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease simulation speed</source>
        <translation>Senk simuleringsfarten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase simulation speed</source>
        <translation>Øk simuleringsfarten</translation>
    </message>
    <message>
        <location filename="../resources/ActivityStrings.cpp" line="+10"/>
        <source>Could not copy Activities files</source>
        <translation>Kunne ikke kopiere aktivitetsfilene</translation>
    </message>
    <message>
        <location filename="../resources/HelpStrings.cpp" line="-77"/>
        <source>Kelvara Help</source>
        <translation>Kelvara-hjelp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contents</source>
        <translation>Innhold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Fram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find</source>
        <translation>Finn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words to look for in the manual</source>
        <translation>Ord å lete etter i håndboken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No page of the manual contains all of these words.</source>
        <translation>Ingen side i håndboken inneholder alle disse ordene.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of the manual were not found.<byte value="xd"/>They belong in the folder %1.</source>
        <translation>Sidene i håndboken ble ikke funnet.<byte value="xd"/>De hører hjemme i mappen %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must stop all simulations before updating the program.</source>
        <translation>Du må stoppe alle simuleringer før programmet oppdateres.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must have Administrator rights to update the program</source>
        <translation>Du må ha administratorrettigheter for å oppdatere programmet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are using the latest release.</source>
        <translation>Du bruker den nyeste versjonen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update Kelvara</source>
        <translation>Oppdater Kelvara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new release of Kelvara is available</source>
        <translation>En ny versjon av Kelvara er tilgjengelig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New version: %1</source>
        <translation>Ny versjon: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your version: %1</source>
        <translation>Din versjon: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What is new:</source>
        <translation>Hva er nytt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the new release</source>
        <translation>Laster ned den nye versjonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading...</source>
        <translation>Laster ned...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Checking and installing...</source>
        <translation>Kontrollerer og installerer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not get the release information from the update server.<byte value="xd"/>%1<byte value="xd"/>Check the network connection and try again later.</source>
        <translation>Kunne ikke hente versjonsopplysningene fra oppdateringstjeneren.<byte value="xd"/>%1<byte value="xd"/>Sjekk nettverkstilkoblingen og prøv igjen senere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update server sent release information that could not be read.<byte value="xd"/>Try again later.</source>
        <translation>Oppdateringstjeneren sendte versjonsopplysninger som ikke kunne leses.<byte value="xd"/>Prøv igjen senere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update address %1 is not safe: only HTTPS addresses are used.</source>
        <translation>Oppdateringsadressen %1 er ikke trygg: bare HTTPS-adresser brukes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new release could not be downloaded.<byte value="xd"/>%1<byte value="xd"/>Nothing has been changed.</source>
        <translation>Den nye versjonen kunne ikke lastes ned.<byte value="xd"/>%1<byte value="xd"/>Ingenting er endret.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The downloaded release is damaged or incomplete: its checksum does not match.<byte value="xd"/>It has been deleted and nothing has been installed.</source>
        <translation>Den nedlastede versjonen er skadet eller ufullstendig: kontrollsummen stemmer ikke.<byte value="xd"/>Den er slettet, og ingenting er installert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The downloaded release could not be unpacked.<byte value="xd"/>Nothing has been installed.</source>
        <translation>Den nedlastede versjonen kunne ikke pakkes ut.<byte value="xd"/>Ingenting er installert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new release could not be put in place of the program folder.<byte value="xd"/>The installed program has not been changed.</source>
        <translation>Den nye versjonen kunne ikke settes inn i stedet for programmappen.<byte value="xd"/>Det installerte programmet er ikke endret.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kelvara %1 is available (you are using %2).<byte value="xd"/>This copy of Kelvara was installed by the system&apos;s package manager: install the new release with the package manager.</source>
        <translation>Kelvara %1 er tilgjengelig (du bruker %2).<byte value="xd"/>Denne kopien av Kelvara ble installert av systemets pakkebehandler: installer den nye versjonen med pakkebehandleren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kelvara %1 has been installed.<byte value="xd"/>Restart Kelvara now to use it?</source>
        <translation>Kelvara %1 er installert.<byte value="xd"/>Vil du starte Kelvara på nytt nå for å bruke den?</translation>
    </message>
</context>
</TS>
