<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bs">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> sat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> minuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> sekunda</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>Uredi oznaku</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
</context>
<context>
    <name>AnalysisParams</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="+113"/>
        <location line="+450"/>
        <location line="+25"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+76"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+60"/>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>Dominacija lijeve energije</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>Dominacija desne energije</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>Otpornost</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>Energija L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>Energija D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>Faktor oblika L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>Faktor oblika D</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>Broj organa u disbalansu lijevo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>Broj organa u disbalansu desno</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Balans simpatikus/parasimpatikus</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Povećano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Veoma visoko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Prekomjerno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Sniženo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Povišeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Srednje</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Sniženo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Prosječno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Sniženo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimalno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Povišeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Visoko</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>Postavke nije bilo moguće pročitati iz %1. Program nastavlja rad sa zadanim postavkama i ostavlja datoteku kakva jeste. Promjene koje sada napravite neće biti sačuvane.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>Postavke nije bilo moguće sačuvati u %1. Promjene koje sada napravite bit će izgubljene kada se program zatvori.</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>YYYY</source>
        <translation>GGGG</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>Detalji prikaza energije</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Zadržite pokazivač iznad svake slike energetskog prikaza da odaberete organ ili sistem za prikaz.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (sektor: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Sprijeda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+31"/>
        <location line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+67"/>
        <location line="+4"/>
        <location line="+14"/>
        <location line="+4"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>Uravnoteženi prikaz</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>Prije - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>Poslije - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>Zadržite pokazivač iznad čakre da vidite opis</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>Sačuvaj energetsko polje</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(energetsko polje)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(čakre)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>Poređenje polja</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>Svi sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>Fizički ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Emocionalni ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Intelektualni ciklus</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>Prikaži od</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>Dan</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>Uređivač skripti</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>Izvor</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>Pretraga</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>Upišite za pretragu parametra...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>Pokreni sve</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>Umetni</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument je izmijenjen.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>Otvori skriptu</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>Skripte (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nije moguće otvoriti „%1“</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nije moguće pisati u datoteku „%1“</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>Sačuvaj skriptu</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>Skripta je zaustavljena nakon %n sekunde izvršavanja.</numerusform>
            <numerusform>Skripta je zaustavljena nakon %n sekunde izvršavanja.</numerusform>
            <numerusform>Skripta je zaustavljena nakon %n sekundi izvršavanja.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Neuhvaćen izuzetak u liniji %1: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultati za %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Greška pri izračunavanju podataka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Kalibracija nije uspjela. Provjerite priključak kalibracijskog kabla i pokušajte ponovo. Ako problem potraje, obratite se lokalnom zastupniku.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Pogrešan položaj titanijskog cilindra.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>Nije moguće kalibrirati uređaj.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>Emulatoru uređaja nije potrebna kalibracija: nema snage koju bi trebalo podešavati.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>Postavke snimanja</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>Položaj elipse</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Prikaži sektore</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>Vrati položaj elipse</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <location line="-895"/>
        <location line="+25"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+884"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+17"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+142"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+14"/>
        <location line="+111"/>
        <location line="+20"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-521"/>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>Normalizovana površina</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Unutrašnji šum, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>Maksimalni intenzitet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Minimalni intenzitet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>Opće</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>Poluprečnik područja analize</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>Preuzmi sliku</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>Parametri uređaja</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>Snimi video</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>Uređaj nije povezan</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>Lista kartona</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Upišite za pretragu...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>Dodaj karton</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>Filtriraj po oznaci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Zalijepi skeniranje</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>Bez oznake</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Uredi oznake...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Obrisati korisnika &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>Ž</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>Broj čakre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>Naziv čakre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>Naziv centra</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>Projekcija na fizički nivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>Ključne riječi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>Kontrolisano čulo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>Psihološki aspekti</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>Fizički aspekti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>Funkcionalne manifestacije</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>Učinak rada s čakrom</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>Alternativna boja</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>Usklađenost</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>Muladhara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>Centar nervnog sistema 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>crvena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Zemlja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>energija Zemlje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Završetak kičme između anusa i genitalija, područje perineuma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>životna snaga, moć, izdržljivost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>čulo mirisa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>sigurnost, razboritost, strpljenje, budnost, sebičnost, samoodbrana, borba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>nadbubrežna žlijezda, skelet, kičma, kičmena moždina, bubreg, rektum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>reproduktivni sistemi, područje karlice, spolni organi, potencija i funkcije tečnosti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>funkcije kretanja, izdržljivost, fizička snaga, otpornost na hladnoću i umor, osjećaj vlastite težine tijela</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>ojačan imunitet, optimizam, osjećaj stabilnosti i čvrstog tla pod nogama</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>Centar nervnog sistema 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>narandžasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>energija života</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm ispod pupka, u visini stidne kosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>privlačnost, materijalna kreativnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>okus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>strast, samoprocjena, strah, autoritet, agresivnost, prezir, egoizam, štedljivost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>probavni aparat, crijeva, urogenitalni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>nadbubrežna žlijezda, kosti, zubi, nokti. Također kontroliše krv, bubrege i mjehur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>probava i apsorpcija, ravnoteža vode i soli, reproduktivne funkcije, senzualnost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>bolja probava, vitalnost, radost života, uravnoteženo emocionalno stanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>Centar nervnog sistema 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>žuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Vatra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>moralnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm iznad pupka, solarni pleksus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>volja, upornost, moć, odlučnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>vid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>samoizražavanje, samopotvrđivanje, hrabrost, emocionalnost, entuzijazam, lukavost, strah</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>želudac, gušterača, ekskretorne žlijezde, jetra, solarni pleksus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>gušterača, jetra, probavni sistem, slezena, žučna kesa i donji dio leđa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>metabolizam, probava, regulacija tjelesne temperature, fizička aktivnost i radna sposobnost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>samopouzdanje, svrsishodnost, ujednačeno raspoloženje, stabilan metabolizam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>Centar nervnog sistema 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Zrak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>ljubav</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>središte grudnog koša</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>ljubav, dobrota, saosjećanje, harmonija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>organi dodira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>obaveza, odgovornost, empatija, ljubav prema bližnjem, neodlučnost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>kardiovaskularni sistem, cirkulacija krvi, pluća, štitna žlijezda, mliječne žlijezde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>cirkulacija krvi, srčani ritam, dubina disanja, regulacija krvnog pritiska</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>smirenost, otvorenost prema drugima, skladan srčani ritam, lakše disanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>Centar nervnog sistema 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>azurna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>kreativnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>baza vrata, timus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativnost, harmonija, staloženost, samoostvarenje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>sluh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emocija, inspiracija, stvaranje, društvenost, emocionalno-duhovna aktivnost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>kičmena moždina, grlo, vrat, jednjak, srce, pluća</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>štitna žlijezda, vrat, grlo, glas, disajni putevi, gornji dio pluća, raspoloženje i energija</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>disanje, gutanje, govor i glas, hormoni štitne žlijezde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>jasan i samouvjeren govor, lakoća samoizražavanja, stabilniji metabolizam</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>Centar nervnog sistema 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>plava</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>Svjetlost</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>um, intuicija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>središte mozga, epifiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>mudrost, volja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>intuicija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>razum, volja, intelekt, logika, empatija, inspiracija, usmjerenost, analiza, mašta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>mozak, hipofiza, hipotalamus, glava, nervni sistem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipofiza i epifiza, endokrini sistem, lijeva moždana hemisfera, nos, oči, sinusi, nervni sistem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>koncentracija, pamćenje, ritam spavanja, koordinacija čula</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>jasnoća misli, bolje pamćenje, čvrst san, jača intuicija</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>Centar nervnog sistema 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>volja, svijest, kreativnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>tjeme glave, vrh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kosmička percepcija, nadsvijest, jedinstvo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>kolektivni um</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>duhovnost, mudrost, prosvjetljenje, samoostvarenje, nesebičnost, integritet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>mozak, epifiza, koža, reprodukcija, hormonska ravnoteža</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamus, veliki mozak, desna moždana hemisfera, hipofiza, centralni nervni sistem, podsvjesno funkcionisanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>regulacija nervnog i hormonskog sistema, ritam spavanja i budnosti, ukupna vitalnost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>unutrašnji mir, osjećaj svrhe, uravnoteženi hormoni, dublji odmor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - opstanak, sigurnost i vitalnost tijela. Krajnja introvertnost: anksioznost, nepovjerenje, strah od promjena, povlačenje u sebe. Krajnja ekstravertnost: pohlepa, agresija, tvrdoglavost, težnja za posjedovanjem i dominacijom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - zadovoljstvo, seksualnost i radost života. Krajnja introvertnost: osjećaj krivice, potisnute želje, emocionalna hladnoća. Krajnja ekstravertnost: ovisnost o zadovoljstvu, ljubomora, manipulacija drugima.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - volja, moć i samopoštovanje. Krajnja introverzija: sumnja u sebe, neodlučnost, strah od neuspjeha. Krajnja ekstraverzija: poriv za kontrolom, ljutnja, ambicija po svaku cijenu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - ljubav, suosjećanje i odnosi s drugima. Krajnja introvertnost: usamljenost, ogorčenost, strah od bliskosti. Krajnja ekstravertnost: samopožrtvovanje, posesivna ljubav, ovisnost o odobravanju drugih.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - komunikacija, samoizražavanje i kreativnost. Krajnja introvertnost: stidljivost, teškoće u izražavanju, neizrečena osjećanja. Krajnja ekstravertnost: pričljivost, arogancija, nesposobnost slušanja.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - intelekt, intuicija i uvid. Krajnja introvertnost: zbunjenost, sanjarenje, bijeg od stvarnosti. Krajnja ekstravertnost: dogmatizam, hladna racionalnost, netolerancija prema drugim stavovima.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - duhovnost, smisao života i jedinstvo sa svijetom. Krajnja introvertnost: apatija, osjećaj praznine, gubitak smisla. Krajnja ekstravertnost: fanatizam, odvojenost od svakodnevnog života, osjećaj izabranosti.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centri autonomnog nervnog sistema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>Organi i sistemi pod kontrolom:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>Psihosomatsko tumačenje čakri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>Prikaz čakri pokazuje energetske centre tijela. Veličina centra je nivo energije sektora koji mu pripadaju; njegov balans je razlika između energija njegovih lijevih i desnih sektora.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>Sektori čakri slijede tradiciju ajurvedske medicine i razlikuju se od sektora slika prstiju.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>Na grafu sivi ili zeleni koridor sadrži optimalne vrijednosti, žuti koridor vrijednosti koje zaslužuju pažnju, a crveni koridor vrijednosti daleko od optimuma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>Lijeva strana ekrana predstavlja društveni život i ekstroverziju, desna strana privatni život i introverziju.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>Sačuvaj muziku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>Muziku nije bilo moguće zapisati u %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>Muziku nije bilo moguće stvoriti jer zvučni uzorak %1 nije bilo moguće pročitati.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>Muziku nije bilo moguće stvoriti jer je zapis predug.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>Muziku nije bilo moguće stvoriti.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>Usklađenost</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>Asimetrija</translation>
    </message>
</context>
<context>
    <name>ChakraParams</name>
    <message>
        <location line="+1"/>
        <location filename="../../interpretation/chakraparams.cpp" line="+82"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+643"/>
        <location filename="../../reports/energyfullreport.cpp" line="+178"/>
        <source>Alignment</source>
        <translation>Usklađenost</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>Prosječna energija</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>Informacije o nervnom centru</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>Informacije o čakri</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>Ekstravert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>Društveni život</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>Prema drugima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>Posao</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>Unutrašnje emocije</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>Prema sebi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>Usklađenost</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Oblik</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>Sprijeda</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>Poređenje</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>Uporedi</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Očisti sve</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>Ukloniti iz poređenja?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>Izvještaj</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>Dijagrami</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>Grafikoni</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <location line="+292"/>
        <location line="+37"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table border=&quot;0&quot; align=&quot;center&quot;&gt;
&lt;tr&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Very low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Low&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;High&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Very High&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;table border=&quot;0&quot; align=&quot;center&quot;&gt;
&lt;tr&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Veoma nisko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Nisko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimalno&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Visoko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Veoma visoko&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamičke karakteristike</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Dijagram energije</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>Grafovi</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>Neurodinamika</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>Prikaz u boji</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>Lijeva energija</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>Prednja energija</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>Desna energija</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>Usklađenost čakri</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>Usklađenost nervnih centara</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>Učitavanje... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>Poređenje – %1 – dijagrami</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>Poređenje – %1 – grafikoni</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>Poređenje – %1 – oblak</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+56"/>
        <location line="+5"/>
        <location line="+30"/>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+28"/>
        <location line="+29"/>
        <location line="+209"/>
        <source>Compare %1</source>
        <translation>Poređenje – %1</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>Poređenje – %1 – statistika</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>Poređenje energetskog polja</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>Poređenje dijagrama</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>Balans – %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>Poređenje polja</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>Poređenje parametara</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>Izrada izvještaja...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>Ne prikazuj ovu poruku ponovo</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>Pregled prije štampe</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF datoteke (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Sprijeda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <location line="+23"/>
        <location line="+47"/>
        <location line="+28"/>
        <location line="+44"/>
        <location line="+22"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>Odstupanje energije</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>Yang</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>Ž</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <location filename="../../cards/datecombowidget.cpp" line="+38"/>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY</source>
        <translation>GGGG</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>Filter datuma</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>Konfiguracija uređaja</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>Nefiltrirana slika</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>Prikaži centar slike</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>Centar slike (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+56"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+141"/>
        <location line="+40"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+84"/>
        <location line="+10"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-596"/>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>Normalizovana površina</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija gornjeg sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija donjeg sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija lijevog sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija desnog sektora, 10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>Razlika gore/dolje, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>Razlika lijevo/desno, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>Maksimalni intenzitet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>Minimalni intenzitet:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>Prikaži filtrirani spektar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>Izolinija</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>QC provjera</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>Unutrašnja elipsa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>Energetski balans</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>Kontrola naboja</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>Pošalji u bazu podataka</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>Povezivanje... Molimo sačekajte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>Informacije o uređaju</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>Nivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>Preuzmi sliku</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>Očitaj parametre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>Serija skeniranja</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>Broj slika</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>Parametri uređaja</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>Uređaj nije povezan</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>U toku...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Izvadite metalni cilindrični umetak, provjetrite prostor oko staklene elektrode i vratite metalni cilindrični umetak.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Sljedeći ciklus počinje za %n sekundu</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekunde</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>Prošlo</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>Pogrešan unutrašnji poluprečnik: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>Pogrešan energetski balans između gornjeg i donjeg dijela slike %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>Pogrešan energetski balans između lijevog i desnog dijela slike %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>Postavljena nova vrijednost: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>Parametri ne postoje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>Uspjeh</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>Već postoji u bazi podataka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>Nepoznat tip uređaja</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>QC provjera uspješna.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>Zaustavite QC provjeru.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>Informacije o uređaju</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>Učitavanje informacija o uređaju...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>Greška pri učitavanju podataka</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+20"/>
        <location line="+20"/>
        <location line="+20"/>
        <location line="+20"/>
        <location line="+20"/>
        <location line="+20"/>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>Datum pokretanja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>Datum posljednjeg snimanja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>Datum posljednje kalibracije</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>Ukupan broj skeniranja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>Ukupan broj snimaka</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>Primijeni izmjene</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>Uređaj nije potvrdio parametre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>Predlošci</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>Vrati na zadano</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>Predložak s ovim imenom već postoji.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>Obrisati predložak?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>Korisnički definisano</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Uzlazno debelo crijevo</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Cerebralna zona (krvni sudovi)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarni krvni sudovi</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Silazno debelo crijevo</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Imunološki sistem</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Vilica, zubi lijeva strana</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Vilica, zubi desna strana</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rektum, prostata</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni dio srca</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Krstača</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Krstača, prostata</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno debelo crijevo</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Kičma - vratna zona</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Kičma - lumbalna zona</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Kičma - grudna zona</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štitna žlijezda, grlo, larinks, dušnik</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Poprečno debelo crijevo</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>Prikaži oznake</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>Prikaži naslov</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>HS = %1</source>
        <translation>HS = %1</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <location filename="../../interpretation/doshainfo.cpp" line="+11"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>Povezano s elementima</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>Upravlja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>Povezano sa sljedećim organima</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>Karakteristike neravnoteže mogu uključivati</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za uravnoteženje ajurveda preporučuje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>Odstupanje energije</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <location filename="../../interpretation/doshainformation.cpp" line="+23"/>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>zrak i eter (prostor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>kretanje, uključujući disanje, cirkulaciju i nervne impulse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>debelo crijevo, mozak, bedra, kosti, bubreg, mokraćni mjehur, gušterača</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anksioznost, nesanica, suha koža i probavni problemi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>topla i hranljiva hrana, rutina i prakse koje podstiču uzemljenje i opuštanje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>vatra i voda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>probava, metabolizam i proizvodnja energije</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tanko crijevo, jetra, slezena, žučna kesa, bubreg, srce, gušterača</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>razdražljivost, upale, kiselost i problemi s kožom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>rashlađujuća i umirujuća hrana, svjesnost i aktivnosti koje podstiču mirno i staloženo stanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>zemlja i voda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>struktura i podmazivanje u tijelu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>želudac, pluća, perikard, trostruki grijač, mokraćni mjehur, gušterača</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargija, debljanje, zagušenje i respiratorni problemi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>topla i lagana hrana, redovna tjelovježba i aktivnosti koje podstiču stimulaciju i toplinu</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>Ajurveda, tradicionalna medicina Indije, opisuje tri doše, Vatu, Pittu i Kaphu: sile sastavljene od pet elemenata koje upravljaju procesima tijela i uma. Svaka osoba se rađa s individualnom konstitucijom, kombinacijom tri doše u kojoj obično preovladavaju jedna ili dvije. Dok god doše ostaju u omjeru te konstitucije, osoba je zdrava; kada jedna od njih postane prejaka ili preslaba, ravnoteža se gubi, a takav disbalans se smatra uzrokom zdravstvenih problema.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>Odstupanje energije</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>Informacije o doši</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>Problem pri otvaranju odredišne datoteke „%1“: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>Odredišna datoteka nije otvorena.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>Problem pri pisanju odredišne datoteke „%1“: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>Uredi dokument</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>Podebljano</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>Podvučeno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Poravnaj lijevo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Poravnaj po sredini</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>Obostrano poravnaj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Boja fonta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>Umetni sliku</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>Štampaj dokument</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>Podijeli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>Dokument nije moguće zapisati u %1; ništa nije podijeljeno.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument je izmijenjen.
Želite li sačuvati izmjene?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>Uredi sliku prsta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>Veličina četkice</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>Uredi elipsu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>Vrati elipsu</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>Uredi sliku</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>Boja ispune</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>Uredi skeniranje snimljeno bez mreže</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>Sačuvaj izmjene</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>Organ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>Veoma nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Veoma visoko</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>lijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>desno</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>energija</translation>
    </message>
</context>
<context>
    <name>EnergyCompareReport</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+122"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>Usklađenost</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS lijevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS desno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>Dijagram energije</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normalno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Visoko</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>Nivo energije: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>Zaključci i preporuke o stilu života&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;od Velmora tima za stil života, prema preporukama naših savjetnika za ishranu i wellness&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Sljedeće sfere vašeg života treba korigovati:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Vaš stil života je idealan! Kako ste to postigli?! Podijelite svoje tajne s drugima.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Vaš stil života je gotovo idealan. Prilično smo impresionirani!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Imate normalan stil života, ali ima prostora za poboljšanje. Možete i bolje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Imate standardan stil života, ali možete i bolje!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>Preporuke o načinu života pripremio je Velmora tim za stil života sa certificiranim savjetnicima za ishranu i wellness. Za lični plan i daljnje preporuke obratite se specijalisti koji je obavio vaše skeniranje.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <location line="-3346"/>
        <location line="+206"/>
        <location line="+131"/>
        <location line="+331"/>
        <location line="+412"/>
        <location line="+108"/>
        <location line="+105"/>
        <location line="+108"/>
        <location line="+191"/>
        <location line="+223"/>
        <location line="+187"/>
        <location line="+213"/>
        <location line="+136"/>
        <location line="+346"/>
        <location line="+112"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1120"/>
        <location line="+9"/>
        <location line="+8"/>
        <location line="+9"/>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+6"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+7"/>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="-2790"/>
        <location line="+225"/>
        <location line="+112"/>
        <location line="+331"/>
        <location line="+412"/>
        <location line="+108"/>
        <location line="+105"/>
        <location line="+108"/>
        <location line="+191"/>
        <location line="+223"/>
        <location line="+187"/>
        <location line="+213"/>
        <location line="+136"/>
        <location line="+346"/>
        <location line="+112"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-426"/>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>Sačuvaj sve slike</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>Uravnoteženi prikaz</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>Prikaz u boji</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>Yin – Yang balans</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>Lijeva strana</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>Desna strana</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>Meridijan</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+562"/>
        <location line="+223"/>
        <location line="+187"/>
        <location line="+216"/>
        <location line="+136"/>
        <source>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;
&lt;tr&gt;
&lt;td bgcolor=&quot;#e6859f&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Low&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Lowered&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Optimal&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Increased&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;High&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation>&lt;table align=&quot;center&quot; border=&quot;0&quot;&gt;
&lt;tr&gt;
&lt;td bgcolor=&quot;#e6859f&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Nisko&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Sniženo&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Optimalno&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Povećano&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Visoko&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>Prikaži optimalni dijagram površine</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Dijagram energije</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>Prikaži optimalni dijagram energije</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>Prikaži dijagram površine</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>Energetski balans</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>Energija organa</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog skeniranja</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>Izvještaj</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>Proizvodi</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>Zadržite pokazivač da vidite opis</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Za korištenje individualne muzike potreban vam je Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>Kako tumačiti?</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>Energetska rezerva</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>Učitavanje...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>Preuzimanje nije uspjelo: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>Zub</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>Organi</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>Meridijani</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Ovdje možete vidjeti stvarnu raspodjelu sektora za svaki prst klikom na bilo koji prst – pojavit će se skočni prozor.&lt;br&gt;&lt;br&gt;Kliknite na dugme palete (u gornjem lijevom uglu skočnog prozora) da biste vidjeli izvornu sliku u sivim tonovima.&lt;br&gt;Ovaj način koristi 256 nijansi, pa je za vizuelnu analizu mnogo informativniji od prikaza u boji sa samo 10 nijansi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>Ova kartica služi za vizuelnu procjenu sjaja radi pronalaženja abnormalnih emisija.&lt;br&gt;Svjetlost oko modela tijela nije aura: to je projekcija sektora slika prstiju.&lt;br&gt;Njene boje su vještačke; stvarni sjaj je u sivim tonovima, a izvorne slike mogu se vidjeti na kartici „Prsti“ u prikazu sivih tonova.&lt;br&gt;Ove slike služe za strukturnu analizu sjaja i njeno poređenje s priručnikom „Types of Photra/Lumex images“, koji možete zatražiti od lokalnog Velmora distributera.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>Program „Yin Yang“ obuhvata 12 energetskih meridijana prema tradicionalnoj kineskoj medicini (TKM).&lt;br&gt;&lt;br&gt;U TKM šest meridijana ima tačke na rukama, a šest na stopalima, dok Velmora dijagram sektora slijedi Su-Jok. Ovaj prikaz povezuje ta dva sistema i analizira TKM meridijane preko Su-Jok tačaka.&lt;br&gt;&lt;br&gt;Meridijani koji imaju samo jedan sektor na rukama nemaju balans.&lt;br&gt;&lt;br&gt;Dvije prikazane vrijednosti su energija meridijana (srednja energija njegovih sektora) i njegov balans (razlika između njegovih lijevih i desnih sektora u %).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;Indeks stresa&lt;/b&gt; izračunava se pomoću skupa Velmora parametara i karakteriše nivo fiziološkog stresa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>Mirno [0,0 &amp;gt; 2,0]: tijelo je opušteno, stanje odmora.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>Optimalno [2,0 &amp;gt; 3,0]: normalan nivo aktivnosti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>Povećano [3,0 &amp;gt; 4,0]: tijelo se nosi s povećanim opterećenjem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>Visoko [4,0 &amp;gt; 6,0]: jako opterećenje; preporučuje se odmor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>Veoma visoko [6,0 &amp;gt; 8,0]: rezerve se troše.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>Prekomjerno [8,0 &amp;gt; 10,0]: iscrpljenost; opterećenje treba smanjiti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; je energija fotona u elektromagnetnom polju i karakteriše ukupnu energiju tijela.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>Nisko [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>Smanjeno [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>Optimalno [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>Povišeno [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>Visoko [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>&lt;b&gt;Balans&lt;/b&gt; simpatičkog i parasimpatičkog sistema, u ×10⁻² džula:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>Optimalno [0 - 1,5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>Srednje [1,5 - 2,3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>Visoko [&amp;gt; 2,3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;Otpornost&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>Optimalno [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>Nisko [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>&lt;b&gt;Energetska rezerva&lt;/b&gt; poredi dijagram površine s dijagramom energije:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] nisko</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] sniženo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] prosječno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] normalno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] visoko</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>Vrijednost za svaki organ i sistem zasniva se na parametru površine sjaja: omjeru sjaja kalibracijskog cilindra i prsta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>Razlika između lijevog i desnog dijagrama znači:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>prilagođavanje stresu;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>oporavak ili početak bolesti;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>problemi na svjesnom nivou, s više problematičnih sektora na desnom dijagramu;</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>problemi na podsvjesnom nivou, s više problematičnih sektora na lijevom dijagramu.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt; (integralna površina) je srednja vrijednost dijagrama i pokazuje nivo prilagodbe organizma:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>Veoma nisko [-2,0&amp;gt;-3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>iscrpljenost; rezerve prilagodbe su potrošene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>Nisko [-0,6&amp;gt;-2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>smanjena prilagodba; umor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>Normalno [-0,6&amp;gt;1,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>dobar nivo prilagodbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>Visoko [1,0&amp;lt;2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>napetost; tijelo radi na povišenom nivou</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>Veoma visoko [2,0&amp;lt;3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>jaka napetost; stanje uzbuđenosti</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>Vrijednost za svaki organ i sistem zasniva se na parametru energije (površina * intenzitet * korekcijski koeficijent).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>Vrijednosti su iste kao na karticama „Balans“ i „Energija organa“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>Lijevi i desni dijagram se porede kao na kartici „Dijagram površine“:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>Zapamtite organe s najvišim i najnižim vrijednostima: vrijedi ih pogledati na ostalim karticama.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>Poređenje skeniranja u načinu poređenja prikazuje sektore koji su se najviše promijenili.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>Dugme „Prikaži dijagram površine“ preklapa oba dijagrama, tako da se ističu najveće i najmanje ili negativne razlike.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>Energetska rezerva u % je eksperimentalna i još nema normi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>Lista organa i sistema koji imaju sektore na obje ruke.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>Zatamnjene kolone znače neravnotežu ispod 20% (normalno); istaknute kolone neravnotežu veću od 20% između ruku.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>Privremena neravnoteža je normalna prilagodba: važne su samo neravnoteže ponovljene u nekoliko skeniranja, dok se više od 40% računa i jednom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>Stvarne vrijednosti su na kartici „Energija organa“.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Usredsredite se na najviše 3 organa s najvećom neravnotežom.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>Potpuna lista organa i sistema s odgovarajućim nivoima energije i balansa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>Vrijednosti su iste kao na kartici „Balans“ i u dijagramima „Energetska rezerva“, s prosjecima po sistemu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>Stranica omogućava i vizuelnu analizu uzetih u obzir sektora sjaja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>Lijevi kvadrat prikazuje vrijednost energije, a desni vrijednost balansa; stvarne vrijednosti slijede iza naziva u zagradama tim redoslijedom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>Probavni organi sa sektorima samo na jednoj ruci nemaju balans.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>Ovaj graf zavisi od datuma rođenja jer se sva 3 bioritma – fizički, emocionalni i intelektualni – izračunavaju iz tog datuma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>Bez datuma rođenja na kartonu kartica Bioritmovi se ne prikazuje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>Svaki ciklus ima svoju dužinu; odaberite mjesece prognoze iznad grafikona.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>Dani kada su sva 3 ciklusa na dnu mogu biti teški: osoba tada treba biti oprezna.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>Veza između oralnog zdravlja i ostatka tijela često se prikazuje grafikonom zub-organ ili grafikonom meridijana.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>Svaki zub je povezan s organima putem meridijana i nervnog sistema.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>Takvi grafikoni nisu dijagnostički alati, ali infekcija ili neravnoteža organa može se pokazati na njegovom zubu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>Svaki zub je energetski povezan s nekim organom ili sistemom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>Proučavanje grafikona pomaže razumjeti ove veze.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>Pršljenovi, nervi i akupunkturne tačke/meridijani su međusobno povezani prema TKM i nekim savremenim disciplinama integrativne medicine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>Akupunkturne tačke i pršljenovi (neurološka i segmentalna teorija)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>Svaki kičmeni segment inervira određene organe i tkiva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>Tačke duž kičme odražavaju stanje organa njihovog segmenta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>Svaki pršljen povezan je s akupunkturnim tačkama i organima. Ova kartica povezuje energije organa koje mjeri Velmora s pršljenovima.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>Energetske norme su iste kao na ostalim karticama.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>Više od 30 godina istraživanja i primjene Lumex tehnologije pokazalo je da velika većina ljudi ima slična odstupanja u energetskom stanju organa i sistema, koja su direktno povezana s njihovim načinom života.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>Analizira se šest ključnih oblasti života: ishrana, režim spavanja, hormonska (seksualna) aktivnost, okruženje, fizička aktivnost (stanje dan tiena) i psihologija/stanje svijesti. Svaka je povezana s organima, sistemima i integralnim parametrima.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>Kliknite na sferu da vidite njen opis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Tabela ispod prikazuje norme za svaku oblast života:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Eneagram ličnosti u Velmora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>Eneagram je sistem tipologije ličnosti koji ljudsku ličnost svrstava u devet različitih tipova, svaki sa svojim osnovnim motivacijama, strahovima, željama i obrascima ponašanja.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>Riječ dolazi od grčkih riječi „ennea“ (devet) i „gramma“ (nacrtani lik).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>Devet tipova čine tri centra inteligencije:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>tipovi srca: 2, 3, 4;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>tipovi glave: 5, 6, 7;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>tipovi tijela: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>Analiza se usredsređuje na sedam tipova od 1 do 7.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>Sačuvaj energetsko polje</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(energetsko polje)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(dijagram površine)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(dijagram energije)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(balans – %1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(bioritmovi)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(energija organa)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite direktorij za čuvanje slika</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(balans organa)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>Ove datoteke nije moguće zapisati:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(proizvodi)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>Izrada izvještaja...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>Muzika je sačuvana u %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(Zaključci)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>Sačuvaj muziku</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(muzika)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 datoteke (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>Stvaranje muzike na osnovu usklađenosti ovog centra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Stvaranje muzike na osnovu usklađenosti ove čakre</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>Muziku nije moguće stvoriti: nedostaje zvučni uzorak %1.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Slike su sačuvane u direktoriju %1.</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>Reformator</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>Pomagač</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>Postizač</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>Individualista</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>Istraživač</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>Entuzijasta</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>Mirotvorac</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;Tip 1. Reformator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s energijom stabilnosti i uzemljenosti: čvrst oslonac daje Reformatoru mir iz kojeg teži redu, pravednosti i poboljšanju.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;Tip 2. Pomagač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan sa srčanim centrom: njegova energija hrani toplinu, brigu i velikodušnost s kojima se Pomagač okreće drugim ljudima.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;Tip 3. Postizač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s centrom lične moći: volja, svrha i težnja da se postignu ciljevi i da se za njih dobije priznanje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;Tip 4. Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s centrom samoizražavanja: potrebom da se pronađe vlastiti glas i pokažu svoja osjećanja i jedinstvenost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;Tip 5. Istraživač&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s centrom uvida: posmatranje, razumijevanje i potraga za znanjem koje objašnjava kako svijet funkcioniše.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;Tip 6. Entuzijasta&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s energijom zadovoljstva i kreativnosti: radoznalost, radost života i želja da se isprobaju nove stvari i iskustva.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;Tip 7. Mirotvorac&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s centrom jedinstva i duhovnog mira: prihvatanje, harmonija i želja da se pomire ljudi i stavovi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>U neuravnoteženom stanju Reformator postaje krut i kritičan prema sebi i drugima, potiskuje ljutnju, brine zbog grešaka i teško se opušta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>U neuravnoteženom stanju Pomagač daje da bi bio potreban, zanemaruje vlastite potrebe, osjeća se necijenjenim i može postati posesivan ili nametljiv.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>U neuravnoteženom stanju Postizač živi za uspjeh i sliku koju pokazuje drugima, prekomjerno radi, gubi dodir sa svojim osjećanjima i boji se neuspjeha.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>U neuravnoteženom stanju Individualista se povlači u raspoloženja i melanholiju, osjeća se neshvaćenim, zavidi drugima i razmišlja o onome što nedostaje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>U neuravnoteženom stanju Istraživač se izoluje, povlači u svoje misli, zadržava vrijeme, energiju i osjećanja i izbjegava djelovanje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>U neuravnoteženom stanju Entuzijasta rasipa energiju, juri od jednog zadovoljstva do drugog, izbjegava bol i obaveze i ostavlja stvari nedovršenim.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>U neuravnoteženom stanju Mirotvorac izbjegava svaki sukob, odriče se vlastitih želja, postaje pasivan i tvrdoglav i odgađa ono što je važno.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>U uravnoteženom stanju Reformator je principijelan, ali tolerantan, mudar i strpljiv, i mirnim uvjerenjem poboljšava svijet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>U uravnoteženom stanju Pomagač voli nesebično, brine se o sebi kao i o drugima i pomaže ne očekujući ništa zauzvrat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>U uravnoteženom stanju Postizač je autentičan i efikasan, postavlja vrijedne ciljeve i inspiriše druge svojim primjerom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>U uravnoteženom stanju Individualista je kreativan i iskren, prihvata sebe i pretvara svoja osjećanja u nešto vrijedno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>U uravnoteženom stanju Istraživač je pronicljiv i jasan, dijeli svoje znanje i samouvjereno učestvuje u životu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>U uravnoteženom stanju Entuzijasta je radostan i zahvalan, usredsređen i sposoban naći duboko zadovoljstvo u onome što radi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>U uravnoteženom stanju Mirotvorac je smiren i prisutan, zauzima se za sebe i s lakoćom okuplja ljude.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>Odstupanje</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>r.j.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>Posljednja skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>Skeniranja</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>Pošalji...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>Pošalji korisniku</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>Filtriraj po datumu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>Filtriraj po tipu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>Izreži za lijepljenje u drugi karton</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Zalijepi skeniranje</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>Upišite za pretragu...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>Sačuvaj izmjene</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>Upišite tekst...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Obrisati skeniranje?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>Bez oznake</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Uredi oznake...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Unesite KORISNIČKO IME korisnika %1 kojem želite poslati skeniranje.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>Greška pri slanju skeniranja.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> Neispravna prijava.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> Skeniranje je već poslano.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>Skeniranje je poslano.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>Preuzimanje nije uspjelo: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>nema ispravne datoteke skeniranja</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>Greška pri učitavanju datoteke skeniranja.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>Učitavanje...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>Energetska skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>Od korisnika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Napravljeno (trajanje)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Napravljeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>Primljena skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>Skeniranje jednog prsta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>Okruženje</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>Prije-Poslije</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>Skeniranje meditacije</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>Neispravna povratna vrijednost.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>Opcije izvoza</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>Sektori</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>Poništi odabir</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>Odaberite barem jedan parametar i sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>Učitavanje slika...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>Promijeni veličinu slike...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>Kopiraj sliku u međuspremnik</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>Odaberite sliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FeedWindow</name>
    <message>
        <location filename="../../cloud/feedwindow.ui" line="+17"/>
        <location line="+42"/>
        <source>News</source>
        <translation>Novosti</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>Pročitaj sve</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Desno uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>Vilica, zubi desna strana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Štitna žlijezda, grlo, larinks, dušnik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>Vilica, zubi lijeva strana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Lijevo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Cerebralna zona (korteks)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>Kičma - vratna zona</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>Kičma - grudna zona</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>Kičma - lumbalna zona</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>Krstača, prostata</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>Krstača</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, zona male karlice, prostata</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, zona male karlice</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>Uzlazno debelo crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>Poprečno debelo crijevo</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>Grudna zona, respiratorni sistem</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>Imunološki sistem</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Cerebralna zona (krvni sudovi)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>Nadbubrežna žlijezda</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>Koronarni krvni sudovi</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>Silazno debelo crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno debelo crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>Rektum, prostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>Lijevi dio srca</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>Prazno crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>Desni dio srca</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>Uredi sliku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>Ukloni sliku prsta</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-332"/>
        <location filename="../../document/fingerparam.cpp" line="+427"/>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/fingerparam.cpp" line="+5"/>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <location filename="../../document/fingerparam.cpp" line="-383"/>
        <location line="+245"/>
        <source>Sector</source>
        <translation>Sektor</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Površina (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Unutrašnja površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Unutrašnji šum (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>Normirana površina</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Površina vanjske konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Energija (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>Nivo šuma</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>Početni ugao</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>Krajnji ugao</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Površina (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Unutrašnja površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Unutrašnji šum (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>Normirana površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EC</source>
        <translation>EC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FC</source>
        <translation>FC</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Površina vanjske konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Energija (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>Početni indeks konture</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>Krajnji indeks konture</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>Desni palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>Desni kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>Desni srednji prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>Desni domali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>Desni mali prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>Lijevi palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>Lijevi kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>Lijevi srednji prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>Lijevi domali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>Lijevi mali prst</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>desni palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>desni kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>desni srednji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>desni domali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>desni mali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>lijevi palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>lijevi kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>lijevi srednji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>lijevi domali</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>lijevi mali</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>Desni palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>Desni kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>Desni srednji prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>Desni domali prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>Desni mali prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>Lijevi palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>Lijevi kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>Lijevi srednji prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>Lijevi domali prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>Lijevi mali prst</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>desni palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>desni kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>desni srednji prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>desni domali prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>desni mali prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>lijevi palac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>lijevi kažiprst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>lijevi srednji prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>lijevi domali prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>lijevi mali prst</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>O programu Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>Energetsko polje</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>Dijagram površine</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>Dijagram energije</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>Energetski balans</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>opis</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>Yin - Yang meridijani</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>Funkcionalno stanje organa i sistema</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>Opcije izvještaja</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>Pregled slike</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>Broj piksela</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>Ugao (stepeni)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>Udaljenost</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>Unutrašnja kontura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>Vanjska kontura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>Širina sjaja</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>Neispravna povratna vrijednost</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>Molimo sačekajte...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Osvježi</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <location filename="../../cloud/items/labeljsonmodel.cpp" line="+9"/>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>Oznake [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>Dodaj oznake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>Dodaj oznaku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>Idi na</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Obrisati oznaku?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>Interval oznaka</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> minuta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>Sufiks</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>Bosanski</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>Fizička aktivnost</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>Ishrana</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>Okruženje</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>Psihologija</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>Dnevni režim</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>Hormonska aktivnost</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>Fizičko (Dan tien)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>Režim spavanja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>Hormoni</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>Sfera fizičke aktivnosti odražava stanje donjeg dijela leđa, zone karlice i donjeg dan tiena, centra iz kojeg tijelo crpi snagu i izdržljivost. Dugi sati sjedenja, malo hodanja i nedostatak redovnog vježbanja slabe ovu zonu i protok energije kroz nju.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>Sfera ishrane odražava kvalitet, količinu i vrijeme obroka. Prerađena hrana, jelo u žurbi ili kasno navečer, neredovni obroci i prejedanje opterećuju organe za varenje i oduzimaju energiju koju bi hrana trebala dati.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>Sfera okruženja odražava utjecaj okoline na tijelo. Ustajao zrak u zatvorenom, prašina, malo dnevne svjetlosti i stalna izloženost elektromagnetnim poljima uređaja i mreža uobičajene su smetnje savremenog života.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>Sfera psihologije odražava emocionalno opterećenje. Stres na poslu i kod kuće, brzina savremenog života i poplava informacija drže nervni sistem u napetosti i ostavljaju malo prostora za odmor i oporavak.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>Sfera dnevnog režima odražava kvalitet sna i odmora. Vještačko svjetlo navečer, ekrani telefona i računara pred spavanje i neredovan dnevni ritam ometaju uspavljivanje i dubinu sna.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>Sfera hormonske aktivnosti odražava rad hormona koji regulišu rast, metabolizam, raspoloženje i reprodukciju. Stres, neuravnotežena ishrana, nedostatak sna i promjene povezane s godinama česti su uzroci njihovih poremećaja.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Fizička aktivnost&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Kretanje je izvor snage.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Svakodnevno kretanje&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Šetnja:&lt;/b&gt; najmanje 30 minuta dnevno brzim korakom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauze:&lt;/b&gt; ustanite i krećite se nekoliko minuta nakon svakog sata sjedenja.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vježbanje&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Trup i karlica:&lt;/b&gt; vježbe za donji dio leđa, stomak i kukove dva ili tri puta sedmično.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Disanje:&lt;/b&gt; sporo trbušno disanje koje usmjerava pažnju na donji dan tien.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ishrana&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Mi smo ono što jedemo i kada jedemo.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Kvalitet hrane&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Svježa hrana:&lt;/b&gt; dajte prednost povrću, voću, integralnim žitaricama i malo prerađenoj hrani.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Voda:&lt;/b&gt; pijte dovoljno čiste vode tokom dana.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritam obroka&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Redovnost:&lt;/b&gt; jedite u isto doba dana.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Večer:&lt;/b&gt; posljednji obrok imajte dva ili tri sata prije spavanja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mir:&lt;/b&gt; jedite polako i bez ekrana.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Okruženje&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Prostor oko nas oblikuje energiju u nama.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Zrak i svjetlost&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Provjetravanje:&lt;/b&gt; provjetrite prostorije nekoliko puta dnevno.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dnevna svjetlost:&lt;/b&gt; provodite vrijeme napolju svaki dan, u prirodi kad god možete.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Uređaji&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Udaljenost:&lt;/b&gt; držite telefone i rutere dalje od kreveta.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauze:&lt;/b&gt; isključite uređaje kada nisu potrebni.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psihologija&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Mir je vještina koja se može naučiti.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stres&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Opuštanje:&lt;/b&gt; svakodnevno prakticirajte meditaciju ili vježbe disanja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prioriteti:&lt;/b&gt; planirajte dan i ostavite prostora za odmor.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Informacije&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Granice:&lt;/b&gt; odredite vrijeme za vijesti i društvene mreže.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kontakt:&lt;/b&gt; provodite vrijeme s ljudima koji Vam pružaju podršku.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Dnevni režim&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Dobar san je temelj dobrog dana.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Večer&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ekrani:&lt;/b&gt; sklonite ekrane sat vremena prije spavanja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Svjetlo:&lt;/b&gt; navečer prigušite svjetla i spavajte u mraku.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritam&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Redovno vrijeme:&lt;/b&gt; liježite i ustajte u isto vrijeme, i vikendom.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jutro:&lt;/b&gt; izložite se dnevnoj svjetlosti ubrzo nakon buđenja.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonska aktivnost&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Ravnoteža hormona je ravnoteža života.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Podrška&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;San:&lt;/b&gt; spavajte dovoljno, jer većina hormona slijedi dnevni ritam.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ishrana:&lt;/b&gt; izbjegavajte višak šećera i jedite dovoljno zdravih masti i proteina.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Njega&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stres:&lt;/b&gt; smanjite hronični stres, koji remeti cijeli hormonski sistem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pregledi:&lt;/b&gt; provjerite nivo hormona kod ljekara kada tegobe potraju.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>Normalno</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>Idealno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>Sfera stila života</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>Želite li zatvoriti %1?</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>Prijavi se</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>Zapamti me</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>Zaboravili ste lozinku?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>Ne trebate se povezati?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>Rad bez mreže</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>Obriši moj račun</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>Ovaj računar nema sigurno spremište, pa se lozinka ovdje ne može zapamtiti: pamti se samo korisničko ime.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>Zaboravljena lozinka?</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>Nije moguće inicijalizirati izvor podataka.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>Postavka service/logindatakey u datoteci postavki nije 64-bitni heksadecimalni broj. Ispravite je ili uklonite da biste se prijavili.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neispravno korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Pogrešna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Koristite staru verziju softvera %1. Ažurirajte %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>Servis je odbio prijavu (kod %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Y osa</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>Ručna skala</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>Ventilator uključen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>Vrijeme rada ventilatora</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>Nivo crne [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>Pojačanje [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>Energija pražnjenja [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvencija, x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>Nivo snage [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Visina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>Tip uređaja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>Nivo snage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>Pomak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>Nivo crne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>Frekvencija</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>Kabl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>Ventilator uključen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>Vrijeme rada ventilatora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>Lijevi rez</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Okruženje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>Moj račun</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Otvori datoteku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>Sačuvaj informacije za otklanjanje grešaka...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>Jedan prst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>Baza podataka</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>Nedavno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>Uporedi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>Primljeno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>Otpremi skeniranja snimljena bez mreže</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>Snimljeni videozapisi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>Praćenje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>Račun</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>Prikaži informacije za otklanjanje grešaka...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>Podesi uređaj</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Postavke...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>Novosti</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>Otvori datoteku...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 datoteke (*.vdf);;Sve datoteke (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>Zaustavite skeniranje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>Nije moguće zatvoriti tokom otpremanja.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>Sačuvaj informacije za otklanjanje grešaka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Zip datoteke (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>Čuvanje informacija za otklanjanje grešaka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Budite strpljivi. Ovo može potrajati nekoliko trenutaka.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>Nije moguće zapisati datoteku %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>Ažuriranje softvera</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Dostupna je nova verzija programa %1 (&lt;b&gt;%2&lt;/b&gt;). Želite li je sada preuzeti i instalirati?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>Program za ažuriranje %1 nije moguće pokrenuti.</translation>
    </message>
</context>
<context>
    <name>MedWindow</name>
    <message>
        <location filename="../../windows/comparison/medwindow.ui" line="+6"/>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+2"/>
        <location line="+1"/>
        <location filename="../../windows/comparison/medwindow.cpp" line="+433"/>
        <location line="+5"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Štampaj sve</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Povećaj X skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Smanji X skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Na kraj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Sačuvaj odabrano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Sačuvaj odabrano u novu datoteku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Povećaj Y skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Smanji Y skalu</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Štampaj odabrano</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je izmijenjena.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>Izrezati odabrano?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>Oblast se testira prema dijelu jednake dužine prije nje, svojoj pozadini. Gdje taj dio počinje prije snimka, oblast se testira prema dijelu unutar snimka ako on ima najmanje %1 tačaka (njihov broj slijedi broj oblasti), inače se ne testira (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: testovi dva uzorka nisu dostupni (njihov modul nedostaje ili ne odgovara ovoj verziji programa).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Postavite oznake na početak i kraj oblasti utjecaja i pozadinskih oblasti. Kao rezultat izračunavanja bit će procijenjena statistička razlika između navedenih oblasti. Za dodavanje oznake koristite desni taster miša.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>Povećaj X skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>Smanji X skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Na kraj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Povećaj Y skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Smanji Y skalu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>Početak</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>Kraj</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>Tip okruženja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>Upotreba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>Uticaj na osobu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivo aktivnosti okruženja, rel. jedinice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktivno / geopatogeni stres</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>Bez upotrebe</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drastično usporava, iscrpljuje energiju</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>Niska aktivnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>Meditacija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Usporavanje metabolizma, smirivanje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>Normalna aktivnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>San, obnavljanje energije, odmor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>Održavanje normalne funkcionalne aktivnosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>Visoka aktivnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>Rad, sportske aktivnosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>Aktivacija metabolizma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>Hiperaktivno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperaktivacija, brzo iscrpljivanje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>Abnormalno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>Haotične promjene nivoa stresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>Broj tačaka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Dužina</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>Odstupanje S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>Studentov t-test</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U-test</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>Nivo aktivnosti okruženja</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>rel. jedinice</translation>
    </message>
</context>
<context>
    <name>MonWindow</name>
    <message>
        <location filename="../../windows/viewer/monwindow.ui" line="+6"/>
        <source>[*]</source>
        <translation>[*]</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+1"/>
        <location line="+1"/>
        <location filename="../../windows/viewer/monwindow.cpp" line="+490"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Uredi oznake</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Štampaj sve</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Uvećaj</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Povećaj X skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Smanji X skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Na početak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Na kraj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Prethodno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Sljedeće</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Sačuvaj odabrano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Sačuvaj odabrano u novu datoteku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Povećaj Y skalu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Smanji Y skalu</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Štampaj odabrano</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>Oblak</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>Reprodukuj video</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je izmijenjena.
Želite li sačuvati izmjene?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>Izrezati odabrano?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+105"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Intensity</source>
        <translation>Intenzitet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>r.j.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>Odstupanje površine</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>Entropija</translation>
    </message>
    <message>
        <location line="-102"/>
        <location line="+102"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>Srednja površina</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>Nivo samoostvarenja pojedinca.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>Samopouzdana osoba ne mora dokazivati svoju vrijednost ni sebi ni bilo kome drugom. Ili osoba ima konkretan cilj: pokazati se kao stručnjak ili kao ličnost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>Osoba treba da se ostvari ili pokaže u društvu, a previše je ljudi i situacija pred kojima osjeća potrebu da se dokaže.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>Osoba je veoma nesigurna i brine kako je drugi doživljavaju.&lt;br&gt;Ili je osoba u stanju panike zbog određenih promjena u životu ili povećane anksioznosti psihofiziološke prirode.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Osoba je depresivna ili toliko umorna da joj nije važno ko ili šta bilo ko misli o njoj.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilnost društvene samopercepcije, ugodnost društvenog okruženja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>Osoba je opuštena. Vjeruje životu ili je usredsređena na jedan konkretan cilj poboljšanja svoje udobnosti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>Osoba ima nekoliko različitih, jednako bitnih zadataka udobnosti i sigurnosti: planovi i prioriteti se mijenjaju, a postoje sumnje kako poboljšati udobnost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>Osoba doživljava stres povezan s:&lt;br&gt;- gubitkom sigurnosti;&lt;br&gt;- globalnim promjenama u životu;&lt;br&gt;- psihoemocionalnim poremećajima.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>Osoba je umorna, moguće psihoemocionalno iscrpljena, i nema snage poboljšati udobnost ili odnose; čeka da prođe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>potreba za aktivnom, prijateljskom vanjskom atmosferom: radni prostor, materijalna kreativnost ili globalna promjena okruženja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>potreba za stvaranjem udobnosti za sebe i voljene, ili potreba da se bude nasamo sa sobom, ili potreba za dodirom s voljenima (zagrljaji itd.).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>Situacijska kontrola.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>Ili je u životu osobe previše promjena odjednom, ili je izgubljena kontrola nad situacijom i osoba traži rješenje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>Osoba je u stanju panike:&lt;br&gt;- zbog iracionalnog straha;&lt;br&gt;- zbog nekontrolisanih nepovoljnih događaja koji značajno mijenjaju život osobe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Osoba je umorna, moguće psihoemocionalno iscrpljena. Situacijska kontrola je nemoguća.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>Emocionalna labilnost.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>Osoba je zadovoljna emocionalnim kontaktom. Ili su emocije usredsređene na jedan konkretan objekt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>Ili osoba ima pokretljiv tip karaktera, ili postoji nekoliko objekata emocija istovremeno i osjećanja su neodlučna.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>Osoba je u jakom stresu, panici i nestabilnom psihoemocionalnom stanju zbog sljedećeg:&lt;br&gt;- akutni stres;&lt;br&gt;- dugotrajni stres;&lt;br&gt;- bolest;&lt;br&gt;- reakcija na lijekove ili stimulanse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Osoba je umorna, možda u depresivnom stanju, i zbog toga nije sposobna pokazivati emocije niti traži podršku ili pažnju drugih.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>Ili je polje djelovanja osobe povezano s brigom, ljubavlju i empatijom prema vanjskom svijetu (pomagačke profesije), ili osoba osjeća ljubav prema ljudima izvan porodice.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Postoje određene bliske osobe prema kojima osoba osjeća sva osjećanja i od kojih očekuje topla osjećanja zauzvrat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>Spremnost na komunikaciju.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>Osoba je u skladnom, dobrom stanju. Nema potrebe za komunikacijom ili je osoba usredsređena na jedan komunikacijski zadatak.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>Ili osoba doživljava sukob između potrebe za komunikacijom i nespremnosti na nju. Ili nedostaje komunikacije, profesija ili tip ličnosti to zahtijeva, ili nema prioriteta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>Ili osoba doživljava snažan sukob između potrebe za komunikacijom i nespremnosti na nju, ili je u panici ili šoku, pod dugotrajnim stresom ili u hroničnom umoru.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Osoba je veoma umorna, moguće psihoemocionalno iscrpljena, i nespremna za komunikaciju.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>Ili potreba da se komunicira samo s bliskim ljudima (nespremnost na komunikaciju sa strancima), ili potreba da se komunicira s bliskom osobom ili razgovara o određenoj temi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>Balans svjesnog i podsvjesnog.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>Osoba je u stanju harmonije, u mirnom stanju: nema zabrinutosti ni odluka koje zahtijevaju intuiciju.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>Ili je osoba zabrinuta jer osjeća opasnost, ali ne može odrediti odakle dolazi. Ili je previše uznemirujućih objekata, ili se osoba osjeća nesigurno.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>Ili osoba doživljava iracionalan strah od određenog objekta, ili je fiksirana na odluku koju treba donijeti bez podataka, ili joj je samo potreban odmor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>usmjerenost na potrebu da se predvidi razvoj događaja ili donose odluke u uslovima neizvjesnosti povezanim s društvom ili radnim zadacima (menadžeri, analitičari, investitori, spasioci).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>Osoba treba da se pokaže kao stručnjak ili lider u društvenoj sferi. To dolazi s novim poslom ili položajem, novom školom ili novim timom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>Ili potreba da se nešto dokaže sebi. Osoba ima visoke zahtjeve prema sebi ili želi dokazati svoju vrijednost nekom bliskom.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>Osoba je u miru sa sobom i svijetom. Kontrola nije potrebna ili osoba kontroliše jednu konkretnu situaciju.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>Potreba za upravljanjem i kontrolom u društvu. Ona dolazi sa službenim dužnostima ili sa željom da se kontroliše ono što je izvan dosega.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>Potreba za upravljanjem i kontrolom u porodici. Osoba prisiljava druge ili postiže stvari naporom volje.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>Potreba za komunikacijom s društvom. Ona dolazi sa službenim dužnostima ili sa situacijskom potrebom.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>Osoba može biti sklona napadima panike. Stanje anksioznosti je nestabilno ili je ličnost veoma upečatljiva.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>usredsređenost na potrebu predviđanja razvoja događaja ili donošenja odluka u neizvjesnosti vezanoj za lične ciljeve. To može biti i intuitivan osjećaj za nekog bliskog.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>Nivo intelektualne koncentracije.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>Osoba je u skladnom stanju punom snage. Nije intelektualno angažovana ili je usredsređena na jedan zadatak ili super-ideju.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>Ili je osoba po prirodi veoma pokretljiva, nesposobna dugo se koncentrisati na jedan zadatak. Ili postoji nekoliko jednako važnih intelektualnih zadataka.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>Osoba je u stanju dekoncentracije, rastresenosti zbog:&lt;br&gt;- stresa ili panike;&lt;br&gt;- bolesti;&lt;br&gt;- lijekova;&lt;br&gt;- umora uz hitne zadatke.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Osoba je veoma umorna i nesposobna za intelektualne aktivnosti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potreba za intelektualnom koncentracijom na zadatak u poslovne ili društveno važne svrhe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potreba za intelektualnom koncentracijom na zadatak u lične svrhe ili osobu pokreće misija.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>Nivo psihodinamike</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>Psihodinamika je stabilna: stabilan, čvrst nervni sistem. Osoba je u skladnom, zadovoljnom stanju ili je usredsređena na jedan cilj.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>Psihodinamika je pokretljiva. Mogući uzroci:&lt;br&gt;- mnogo sitnih zadataka;&lt;br&gt;- previše zadataka;&lt;br&gt;- nekoliko umjereno važnih zadataka;&lt;br&gt;- psihički ili fizički umor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>Psihodinamika je nestabilna. Visoka labilnost. Slab nervni sistem. Osoba je veoma nervozna, motivi se smjenjuju, anksioznost je visoka ili nastupa panika.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamičke karakteristike</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Osoba je u uravnoteženom stanju. Lako se ostvaruje u svakom zadatku koji poznaje. Sposobna je i za aktivno djelovanje i za aktivnost koja zahtijeva koncentraciju.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>Dominacija procesa ekscitacije</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>Osoba je u stanju hiperaktivnosti i snažnog emocionalnog uzbuđenja. Odmjeren, pažljiv rad sada je nemoguć; pomaže intenzivna fizička aktivnost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>Osoba se lako pokreće - lako počinje djelovati. Aktivni zadaci joj idu lakše od mirnih, a kretanje pomaže koncentraciji.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>Dominacija procesa inhibicije</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>Osoba je u stanju jake inhibicije. To može biti meditativno ili duboko koncentrisano stanje ili teški umor; pomažu blaga fizička aktivnost i masaža.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>Osoba je sklona sjedilačkoj aktivnosti povezanoj s povećanom koncentracijom i marljivošću. Najbolje radi u tišini i treba joj vremena da se mobiliše; pomaže lagano zagrijavanje.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>Skeniranje</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Podaci kalibracije ne postoje ili su zastarjeli. Pređite na kalibraciju.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>Okruženje</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+1"/>
        <location line="+139"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <location line="+164"/>
        <location line="+1"/>
        <source>Import</source>
        <translation>Uvoz</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>Pokreni</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Postavke...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>Dodaj oznaku</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>Cijeli ekran</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Molimo sačekajte. Procjena pozadine.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Prislonite &lt;b&gt;desni palac (1R)&lt;/b&gt; na elektrodu.&lt;br /&gt;&lt;br /&gt;Zatim pritisnite dugme &lt;b&gt;SKENIRAJ&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>Molimo sačekajte...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>Automatsko čišćenje</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>Elipsa gore</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>Analiziraj</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Postavite &lt;b&gt;desni palac&lt;/b&gt; na sočivo uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>Skeniranje jednog prsta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>Odaberite prst za skeniranje</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Postavite prst na sočivo uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>Serija skeniranja</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>Informacije o uređaju</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Umetnite metalni cilindar u prozor sočiva uređaja i kliknite &lt;b&gt;Pokreni&lt;/b&gt;. Prije kalibracije očistite staklene površine suhom krpom.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>Pregled slike</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>Odaberite uređaj</translation>
    </message>
    <message>
        <location filename="../../scan/newexpwidget.cpp" line="-1050"/>
        <source>%1 &lt;a href=&quot;#&quot;&gt;%2&lt;/a&gt;.</source>
        <extracomment>%1 is the warning that the calibration is missing, %2 the link &quot;Calibrate&quot; that starts one.</extracomment>
        <translation>%1 &lt;a href=&quot;#&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibrate</source>
        <translation>Kalibriraj</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>Izračunavanje i vizualizacija nisu dostupni u načinu rada bez mreže. Obavite Tolvane skeniranje bez mreže i prijavite se u softver %1 da vidite rezultate.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Postavite predmet na sočivo uređaja i pritisnite razmaknicu ili kliknite na &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>Energija (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Budite strpljivi. Ovo može potrajati nekoliko trenutaka.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>Nije moguće pronaći vaš %1 uređaj!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>Sada povežite uređaj s računarom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>Kalibracija nije uspjela!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Provjerite položaj metalnog cilindra i oba kontaktna kraja kalibracijske žice i pokušajte ponovo. Ako se ova poruka ponovo pojavi, obratite se svom prodavaču.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>Pripremanje rezultata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>Ponovno izračunavanje prstiju</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Izvadite metalni cilindrični umetak, provjetrite prostor oko staklene elektrode i vratite metalni cilindrični umetak.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Sljedeći ciklus počinje za %n sekundu</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekunde</numerusform>
            <numerusform>Sljedeći ciklus počinje za %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>Odaberite direktorij sa slikama prstiju</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skeniranje završeno. Kliknite &lt;b&gt;Analiziraj&lt;/b&gt; za slanje.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>Sačekajte %n sekundu...</numerusform>
            <numerusform>Sačekajte %n sekunde...</numerusform>
            <numerusform>Sačekajte %n sekundi...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>Skeniranje nije bilo moguće poslati na server. Čuva se na ovom računaru i može se poslati kasnije sa stranice &lt;b&gt;Otpremi&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Greška pri izračunavanju podataka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Postavite na sočivo uređaja ovaj prst: &lt;b&gt;%1&lt;/b&gt;, a zatim pritisnite razmaknicu ili kliknite na &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>Zaustaviti skeniranje?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>Još ništa nije snimljeno. Zaustaviti skeniranje bez rezultata?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Unesite oznaku</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>Promijeniti trenutni prst i ponovo izračunati?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>Ukloniti sliku prsta?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>Nema slike</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>Kalibracija završena.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>Uređaj je resetovan.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>Kalibracija nije potrebna</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>Otkazati seriju? Snimljene slike će biti odbačene.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>Sačuvana slika jednog snimka nije se mogla izmjeriti, pa njena tačka nedostaje u seriji.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>Broj slika koje još nedostaju za dugme &lt;b&gt;Analiziraj&lt;/b&gt;: %1</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>Novo skeniranje</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>Rad bez mreže</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. Unesite ime osobe ili okruženja:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Unesite ime, datum rođenja i spol postojećeg korisnika tačno onako kako su podaci navedeni u vašem računu. Ako se podaci za novog korisnika unesu u polja „Rad bez mreže“, novi profil će se automatski napraviti pri sljedećoj prijavi.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>Počnite upisivati tekst...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Muško</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Žensko</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. Odaberite tip skeniranja:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>Skeniranje jednog prsta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>Okruženje</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Kalibracija</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>Uvezi staro skeniranje</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>Unesite naziv skeniranja ili lokacije:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>Dodatne informacije</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skeniranje je sačuvano. Da vidite rezultate, prijavite se u softver i kliknite &lt;b&gt;Otpremi&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>Zaustavite skeniranje.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Slike su sačuvane u direktoriju %1.</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <location line="-77"/>
        <location line="+36"/>
        <location filename="../../windows/comparison/ofwindow.cpp" line="+306"/>
        <location line="+4"/>
        <location line="+7"/>
        <location line="+4"/>
        <location line="+13"/>
        <location line="+2"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+8"/>
        <location line="+28"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Save all pictures</source>
        <translation>Sačuvaj sve slike</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>Slika %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(statistika)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>Odaberite direktorij za čuvanje slika</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>Trbušna zona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>Nadbubrežne žlijezde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Crvuljak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>Slijepo crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>Očnjak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Očnjak (lijevi donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Očnjak (desni donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Očnjak (desni gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>Kardiovaskularni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Cerebralna zona (korteks)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Cerebralna zona (krvni sudovi)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>Trtica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, zona male karlice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, zona male karlice, prostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>Debelo crijevo - uzlazno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>Debelo crijevo - silazno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>Debelo crijevo - sigmoidno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>Debelo crijevo - poprečno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>Koronarni krvni sudovi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>Probavni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>Dvanaestopalačno crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Uši, nos, maksilarni sinus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>Endokrini sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>Oči</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Prvi sjekutić (lijevi gornji centralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Drugi sjekutić (lijevi gornji lateralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Prvi sjekutić (desni gornji centralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>Prvi kutnjak (lijevi donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>Prvi kutnjak (lijevi gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>Prvi kutnjak (desni donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>Prvi kutnjak (desni gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Prvi pretkutnjak (lijevi donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Prvi pretkutnjak (lijevi gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Prvi pretkutnjak (desni donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Prvi pretkutnjak (desni gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>Žučna kesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>Glava</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Srce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>Hipotalamus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Vito crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>Imunološki sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>Sjekutić (lijevi donji centralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Sjekutić (lijevi donji lateralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Sjekutić (desni donji centralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>Vilica, zubi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>Prazno crijevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>Bubrezi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Lijevo oko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>Lijevi bubreg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>Mliječne žlijezde (kod žena), respiratorni sistem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mliječne žlijezde, respiratorni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>Mišićno-koštani sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>Nervni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Ostalo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>Gušterača</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>Gušterača, slezena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>Prostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>Prostata (kod muškaraca)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Rektum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>Respiratorni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>Respiratorni sistem (lijevo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>Respiratorni sistem (desno)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>Desni bubreg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>Krstača</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>Krstača, prostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Drugi sjekutić (desni donji lateralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Drugi sjekutić (desni gornji lateralni)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>Drugi kutnjak (lijevi donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>Drugi kutnjak (lijevi gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>Drugi kutnjak (desni donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>Drugi kutnjak (desni gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Drugi pretkutnjak (lijevi donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Drugi pretkutnjak (lijevi gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Drugi pretkutnjak (desni donji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Drugi pretkutnjak (desni gornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>Kičma - vratna zona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>Kičma - lumbalna zona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>Kičma - grudna zona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>Slezena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>Slezena, gušterača</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Treći kutnjak (umnjak)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>Grudna zona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>Grudna zona (lijevo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>Grudna zona (desno)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>Grlo, larinks, dušnik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>Štitna žlijezda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>Urogenitalni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>Urogenitalni sistem (lijevo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>Urogenitalni sistem (desno)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>Yang mokraćnog mjehura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>Yang žučne kese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>Yang debelog crijeva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>Yang tankog crijeva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>Yang želuca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>Yang trostrukog grijača</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>Yin srca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>Yin bubrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>Yin jetre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>Yin pluća</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>Yin perikarda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>Yin slezene</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>Yin srca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>Faza: Vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- kardiovaskularni sistem&lt;br /&gt;- kora velikog mozga&lt;br /&gt;- hipotalamus i hipofiza&lt;br /&gt;- vegetativni organi&lt;br /&gt;- znojenje i čulo mirisa&lt;br /&gt;- najveća aktivnost 11-13 h, najmanja aktivnost 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;Meridijan srca upravlja krvlju i krvnim sudovima i sjedište je uma: upravlja sviješću, pamćenjem, mišljenjem i snom, a pokazuje se u boji lica i na jeziku.&lt;br /&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; lupanje srca, bol u grudima, kratak dah, hladne ruke, noćno znojenje, nemiran san, suhoća grla.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; anksioznost, razdražljivost, nedostatak radosti, nemir, teškoće u izražavanju ljubavi i povezivanju s drugima.&lt;br /&gt;U uravnoteženom stanju osoba je mirna i radosna, jasno misli, dobro spava i otvorena je za tople odnose s drugima.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>Yin pluća</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>Faza: Metal&lt;br /&gt;Kontrola:&lt;br /&gt;- cirkulacija tečnosti i energije&lt;br /&gt;- uklanjanje toksina i sluzi preko pluća i kože&lt;br /&gt;- stanje kože i kose&lt;br /&gt;- dio parasimpatičkog nervnog sistema&lt;br /&gt;- najveća aktivnost 3-5 h, najmanja aktivnost 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; kašalj, česte prehlade, kratak dah, suha ili nadražena koža, slab glas, znojenje i pri najmanjem naporu.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; tuga, žalost koja se ne pušta, osjećaj praznine, teškoće u otpuštanju prošlosti.&lt;br /&gt;U uravnoteženom stanju disanje je slobodno i duboko, koža je čista, a osoba staloženo prihvata promjene i gubitke.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>Yin jetre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>Faza: Drvo&lt;br /&gt;Kontrola:&lt;br /&gt;- metabolizam i regeneracija&lt;br /&gt;- energetska ravnoteža tijela&lt;br /&gt;- protok krvi i skladištenje krvi&lt;br /&gt;- tetive i ligamenti&lt;br /&gt;- dio očiju i subkortikalnog mozga&lt;br /&gt;- najveća aktivnost 1-3 h, najmanja aktivnost 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; glavobolje, napetost u mišićima i tetivama, umorne ili suhe oči, tegobe s varenjem, neredovni ciklusi, buđenje noću.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; razdražljivost, bijes, nestrpljivost, frustracija, nagle promjene raspoloženja.&lt;br /&gt;U uravnoteženom stanju osoba je fleksibilna, lako planira i odlučuje i strpljivo se suočava s preprekama.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>Yin slezene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>Faza: Zemlja&lt;br /&gt;Kontrola:&lt;br /&gt;- varenje i unos hrane&lt;br /&gt;- raspodjela energije hrane&lt;br /&gt;- transport tečnosti&lt;br /&gt;- krv i mišići&lt;br /&gt;- anabolički hormoni&lt;br /&gt;- najveća aktivnost 9-11 h, najmanja aktivnost 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; nadimanje, slab apetit ili žudnja za slatkišima, mekana stolica, težina u udovima, umor poslije obroka, otoci.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; briga, razmišljanje u krug, pretjerano razmišljanje, sklonost da se brine o drugima a zaboravi na sebe.&lt;br /&gt;U uravnoteženom stanju varenje je dobro, mišići su čvrsti, a osoba misli praktično i osjeća se usredotočeno.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>Yin bubrega</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>Faza: Voda&lt;br /&gt;Kontrola:&lt;br /&gt;- urogenitalne funkcije&lt;br /&gt;- kosti i nervno tkivo&lt;br /&gt;- reprodukcija&lt;br /&gt;- lijevi meridijan je više povezan s ravnotežom vode, desni više s hormonskim funkcijama&lt;br /&gt;- najveća aktivnost 17-19 h, najmanja aktivnost 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; bol u donjem dijelu leđa i koljenima, učestalo mokrenje, hladna stopala, zujanje u ušima, rani umor, krhke kosti.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; strah, nesigurnost, nedostatak snage volje, osjećaj iscrpljenosti.&lt;br /&gt;U uravnoteženom stanju osoba ima izdržljivost i snagu volje, osjeća se sigurno i čuva dobru rezervu energije.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>Yin perikarda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>Faza: Vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- regulacija kardiovaskularnog sistema&lt;br /&gt;- anabolički procesi&lt;br /&gt;- stanje krvnih sudova&lt;br /&gt;- najveća aktivnost 19-21 h, najmanja aktivnost 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; pritisak u grudima, nepravilan rad srca, promjenljiv krvni pritisak, vreli dlanovi, slaba cirkulacija.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; ranjivost, zatvaranje pred drugima, teškoće s povjerenjem, pretjerane emocionalne reakcije.&lt;br /&gt;U uravnoteženom stanju osoba štiti srce a da ga ne zatvara i čuva zdrave granice u odnosima.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>Yang tankog crijeva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>Faza: Vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- varenje u dvanaestopalačnom i tankom crijevu&lt;br /&gt;- apsorpcija vode&lt;br /&gt;- dio simpatičkog nervnog sistema&lt;br /&gt;- najveća aktivnost 13-15 h, najmanja aktivnost 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; bol u stomaku, slaba apsorpcija hrane, napetost u vratu i ramenima, tegobe sa sluhom.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; zbunjenost, teškoće u razlikovanju važnog od nevažnog, neodlučnost.&lt;br /&gt;U uravnoteženom stanju osoba jasno rasuđuje, dobro razvrstava utiske i uzima iz hrane i iskustva ono što je korisno.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>Yang debelog crijeva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>Faza: Metal&lt;br /&gt;Kontrola:&lt;br /&gt;- izbacivanje otpadnih materija i sluzi&lt;br /&gt;- učešće u radu urogenitalnog sistema&lt;br /&gt;- najveća aktivnost 5-7 h, najmanja aktivnost 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; zatvor ili proliv, nadimanje, osip na koži, zubobolja, bol u ramenima i rukama.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; vezivanje za stvari, ljude i stare navike, krutost, kritički stav.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>Yang žučne kese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>Faza: Drvo&lt;br /&gt;Kontrola:&lt;br /&gt;- funkcije žučne kese&lt;br /&gt;- dio subkortikalnog mozga&lt;br /&gt;- najveća aktivnost 23-1 h, najmanja aktivnost 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; glavobolje u sljepoočnicama, gorak okus u ustima, slabo varenje masti, ukočenost kukova i bokova.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; neodlučnost, ogorčenost, nedostatak hrabrosti za djelovanje.&lt;br /&gt;U uravnoteženom stanju osoba brzo odlučuje i djeluje hrabro i s dobrim rasuđivanjem.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>Yang želuca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>Faza: Zemlja&lt;br /&gt;Kontrola:&lt;br /&gt;- funkcije želuca&lt;br /&gt;- metabolizam vezivnog tkiva&lt;br /&gt;- najveća aktivnost 7-9 h, najmanja aktivnost 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; žgaravica, mučnina, podrigivanje, pretjeran ili slab apetit, bol u gornjem dijelu stomaka.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; briga, nervoza, nezadovoljstvo, potreba za utjehom u hrani.&lt;br /&gt;U uravnoteženom stanju varenje je redovno, a osoba se osjeća nahranjeno i zadovoljno.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>Yang trostrukog grijača</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>Faza: Vatra&lt;br /&gt;Kontrola:&lt;br /&gt;- pribavljanje i raspodjela energije&lt;br /&gt;- katabolički procesi&lt;br /&gt;- hormonski sistem&lt;br /&gt;- najveća aktivnost 21-23 h, najmanja aktivnost 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; poremećena regulacija tjelesne temperature, otoci, hormonska kolebanja, slab imunitet, tegobe s ušima.&lt;br /&gt;U uravnoteženom stanju gornji, srednji i donji dio tijela rade zajedno, a toplota i tečnosti se ravnomjerno raspoređuju.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>Yang mokraćnog mjehura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>Faza: Voda&lt;br /&gt;Kontrola:&lt;br /&gt;- rad zajedno s bubrezima&lt;br /&gt;- najveća aktivnost od 15 do 17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizički disbalansi:&lt;/b&gt; učestalo ili bolno mokrenje, bol u leđima duž kičme, ukočenost vrata, glavobolje u potiljku.&lt;br /&gt;&lt;b&gt;Emocionalni disbalansi:&lt;/b&gt; nemir, ljubomora, zadržavanje starih zamjerki, strah od budućnosti.&lt;br /&gt;U uravnoteženom stanju osoba je opuštena, prilagođava se promjenama i održava ujednačen protok energije tokom dana.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>Postavke stranice</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>Opće</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location line="+57"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+289"/>
        <location line="+33"/>
        <location line="+161"/>
        <location line="+33"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-670"/>
        <source>Page size</source>
        <translation>Veličina stranice</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>Margine</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>Lijevo</translation>
    </message>
    <message>
        <location line="-654"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+286"/>
        <location line="+33"/>
        <location line="+161"/>
        <location line="+33"/>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <location line="-580"/>
        <location line="+140"/>
        <source>Top</source>
        <translation>Gore</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>Dolje</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>Brojevi stranica</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>Prikaži brojeve stranica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>Vertikalni položaj</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>Horizontalni položaj</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>Centar</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>Veličina fonta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>Zaglavlje i podnožje</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>Zaglavlje</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>Slika</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>Učitaj</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>Visina</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>Širina</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>Podnožje</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 inča)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 inča</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>Odaberite sliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JPEG (*.jpg *jpeg)
PNG (*.png)</source>
        <translation>JPEG (*.jpg *jpeg)
PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ParametersWindow</name>
    <message>
        <location filename="../../windows/detail/parameterswindow.ui" line="+90"/>
        <location line="+198"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Prsti</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog skeniranja</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(analiza energetskog skeniranja)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(prsti)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>Zubi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>Označite barem jednu opciju</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Doše</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>Organi i sistemi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>Prsti i sektori</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>Preporučeni proizvodi</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>Lista je prazna</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>Program za ažuriranje</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>Svojstva</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Naziv datoteke&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spol&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Datum rođenja&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Napravljeno&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Izmijenjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Opće&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Podaci o korisniku&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dodaj bilješku&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>Muško</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>Žensko</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-166"/>
        <location line="+244"/>
        <location filename="../../app/bidihelpers.cpp" line="+364"/>
        <location filename="../../app/windowhelpers.cpp" line="+253"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
    <message>
        <location filename="../../app/lowdiskspacewarning.cpp" line="+13"/>
        <source>Not enough free disk space</source>
        <translation>Nema dovoljno slobodnog prostora na disku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 zahtijeva dodatni slobodni prostor. Oslobodite prostor na disku brisanjem starih ili nepotrebnih datoteka.

Slobodan prostor %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel datoteke (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>Izvoz u CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>Tabelu nije moguće zapisati u odabranu datoteku.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Sačuvaj kao PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Nije moguće pokrenuti web preglednik. Adresa je:</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="-53"/>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bytes</source>
        <translation>Bajta</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Datum izmjene</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location line="-23"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="-112"/>
        <location line="+12"/>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Zanemari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Vrati zadane postavke</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Uvez po dužoj strani</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Uvez po kraćoj strani</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stranice</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Obostrano štampanje</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>Odaberi...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>Više...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>Uređaj povezan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>Uređaj isključen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>Povezivanje s hostom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>Udaljena veza uspostavljena</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>Udaljena veza zatvorena</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>Greška veze: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>Čitanje bajtova... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>Pisanje bajtova... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>Postavljanje parametara obrade slike...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>Parametri obrade slike odbijeni</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>Relej za podešavanje nije dostupan. Program nastavlja pokušavati, sve rjeđe.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_bs.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_bs.html</translation>
    </message>
    <message>
        <location filename="../../reports/tzcomparereport.cpp" line="+13"/>
        <source>tz_compare.html</source>
        <translation>tz_compare.html</translation>
    </message>
    <message>
        <location filename="../../reports/tzfullreport.cpp" line="+13"/>
        <source>tz_energy_full.html</source>
        <translation>tz_energy_full.html</translation>
    </message>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+67"/>
        <source>tz_report.html</source>
        <translation>tz_report.html</translation>
    </message>
</context>
<context>
    <name>ResizeImageDialog</name>
    <message>
        <location filename="../../widgets/resizeimagedialog.cpp" line="+13"/>
        <source>Image width</source>
        <translation>Širina slike</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>Visina slike</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>Zadrži omjer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>Promijeni veličinu slike</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R</source>
        <comment>Side</comment>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>RPCWorker</name>
    <message>
        <location filename="../../cloud/rpcworker.cpp" line="+70"/>
        <source>The service is busy, try again in a moment.</source>
        <translation>Servis je zauzet, pokušajte ponovo za trenutak.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>Svake sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>Svake 2 sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>Svake 3 sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>Svake 4 sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>Svakih 5 sekundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>Svakih 10 sekundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>Svakih 20 sekundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>Svakih 30 sekundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>Svakih 60 sekundi</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Nije moguće napraviti skeniranje na serveru, obratite se administratoru.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neispravno korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Pogrešna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>Pristup odbijen.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom.
Provjerite internet vezu.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>Početak</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>Slika prsta nije mogla biti sačuvana na ovom računaru. Oslobodite malo prostora na disku i ponovo skenirajte prst.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>Video ovog skeniranja nije bilo moguće zapisati i neće biti sačuvan.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>Odaberite uređaj</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>Odaberite s liste:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>Tip uređaja</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>Naziv uređaja</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>Odabrani uređaj:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>Odaberite odgovarajući uređaj</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>Novi direktorij</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>Unesite naziv direktorija</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>Odaberite ispravan direktorij</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Ručno</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>Svijetla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>Tamna</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>Velike ikone alatne trake</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>Čakre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>Nervni centri</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>Prikaz u boji</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>Jednostavan prikaz</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>Dijagrami</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Boje</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>Parametri dijagrama</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>Veličina fonta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>Podjela skale</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>Preciznost</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>Prikaži sekunde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>Prikaži tačke</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>Glavne kartice</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>Kartice poređenja</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>Boja oznaka</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>Odabrana boja</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>Podijeli sliku</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>Unesite email adresu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>Unesite email adresu primaoca.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>Neispravna email adresa.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>Greška pri dijeljenju.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>Poruka poslana.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dijalog</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.ui" line="+37"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>Mali uređivač</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>Podebljano</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Poravnaj lijevo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Poravnaj po sredini</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Boja fonta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Pozadina</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>Odaberite font</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>Stil života</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>Lista je prazna</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>Gornji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Donji</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>Raspon datuma:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>Parametar</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>Stres</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>Automatska skala</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>Bioritmovi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>Fizički ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Emocionalni ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Intelektualni ciklus</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>Podesi uređaj</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>Nije otpremljeno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Otpremljeno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>Otpremanje...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>Skeniranja bez mreže</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>Otpremi</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Greška pri povezivanju sa serverom. Provjerite internet vezu.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>Greška pri čuvanju datoteke %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Obrisati skeniranje?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>Greška pri učitavanju datoteke %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neispravno korisničko ime ili lozinka. Pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>Pogrešna lozinka, pokušajte ponovo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podaci skeniranja su pogrešni i ne mogu se izračunati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>Pristup odbijen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>Provjerite internet vezu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>Slike iz %1 nije bilo moguće sačuvati na ovom računaru. Oslobodite malo prostora na disku i pokušajte ponovo.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetskog skeniranja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>Pršljenovi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>Potpuno skeniranje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>Jedan prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Okruženje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>Slike</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>Parametar</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>Videozapisi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>Izvezi kadrove</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>Sačekajte dok se kadrovi izvoze</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>Odaberite direktorij za čuvanje videa</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>Ove videozapise nije moguće sačuvati u %1:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>Greška</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Greška pri izvozu kadrova za datoteku „%1“</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>Obrisati datoteku?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Ukupan broj datoteka: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Slobodan prostor: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>Cijeli ekran</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>Sačuvaj kao</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 datoteke (*.vdf);;Sve datoteke (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>Prikaži prst</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Kopiraj u međuspremnik</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>Sačuvaj kao sliku</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Štampaj</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Prikaži originalnu sliku</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energetska paleta</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Kontrastna paleta</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Prikaži sektore</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Prikaži konture</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>Veličina slike</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>Dimenzije elipse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Poluprečnik unutrašnjeg kruga</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>Površina (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija (C), ×10&lt;sup&gt;-2&lt;/sup&gt; džula</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Prosječni intenzitet sjaja</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Unutrašnji šum</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Unutrašnji šum, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Dužina unutrašnje konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Poluprečnik unutrašnje konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Dužina vanjske konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Poluprečnik vanjske konture</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Koeficijent entropije</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Koeficijent oblika</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>Maksimalni intenzitet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Minimalni intenzitet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Srednji intenzitet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Vršni intenzitet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Širina spektra:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Položaj histograma</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intenzitet:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>Broj piksela:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>Uređaj</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>Nivo crne</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>Pojačanje</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>Energija pražnjenja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>Frekvencija</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>Nivo snage</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>Kašnjenje</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>Pomak</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>Glavno</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>Spektar</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>Izolinija</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>Informacije o uređaju</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>Svi sektori</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>Cijela slika</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>Sačuvaj sliku prsta</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG datoteke (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteku %1 nije moguće zapisati.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Površina&lt;/b&gt; - količina svjetlosnih kvanta koje generiše subjekt u računarskim jedinicama - pikselima.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Površina (C)&lt;/b&gt; - omjer površine sjaja Tessagrama i površine sjaja kalibracijskog cilindra (za sektor ili cijelu sliku).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizovana površina &lt;/b&gt;- omjer površine Tessagrama i površine unutrašnjeg ovala.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzitet&lt;/b&gt; - prosječna energija emisije svjetlosti u računarskim jedinicama.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Unutrašnji šum&lt;/b&gt; - količina svjetlosti u unutrašnjoj konturi Tessagrama – karakteristika aktivnosti organizma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; - energija svjetlosti u 10&lt;sup&gt;-2&lt;/sup&gt; džula.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energija (C)&lt;/b&gt; - energija korigovana prema ugaonoj veličini sektora.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (koeficijent entropije)&lt;/b&gt; - omjer vanjske i unutrašnje konture Tessagrama.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC (koeficijent oblika)&lt;/b&gt; - izračunava se po formuli: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, gdje je L dužina vanjske konture tesagrama, a S površina tesagrama.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme izračunatih parametara za sektor ili cijelu sliku.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Vrijednost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>Energija (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>Veoma nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Nisko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>Optimalno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>Povišeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Visoko</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>Prikaži zapisnike</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Upišite za pretragu...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>Traži naprijed</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>Traži unazad</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>Razlikuj velika i mala slova</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>Cijele riječi</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>Očisti sve</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <location filename="../../pictures/yinyangwidget_p.cpp" line="+95"/>
        <source>Yang</source>
        <translation>Yang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>Dodaj osobu</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Muško</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Žensko</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>Datum rođenja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>Dodaj bilješku</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>Uredi osobu</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Obrisati oznaku?</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+55"/>
        <source>, </source>
        <comment>separates names in a list</comment>
        <extracomment>Put between two names of a list, as in &quot;right thumb, left fore&quot;; spaces count (Arabic &quot;، &quot;, Chinese and Japanese &quot;、&quot; without a space).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2</source>
        <translation>&lt;b&gt;%1:&lt;/b&gt; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>percentage</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>×10&lt;sup&gt;-2&lt;/sup&gt;</source>
        <translation>×10&lt;sup&gt;-2&lt;/sup&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>×10ˉ²</source>
        <translation>×10ˉ²</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Joules</source>
        <translation>džula</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>Energija</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>Balans</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>Uredi oznaku</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Unesite ime</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Provjerite vertikalni položaj plave linije na sljedećim prstima: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Dio sjaja prsta je odsječen! Pomjerite sljedeće prste bliže centru okvira slike: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>lijevo i desno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>lijevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>desno</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Provjerite jesu li oba prsta ispravno postavljena - veličine slika se previše razlikuju.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>Provjerite jesu li prsti %1 i %2 pritisnuti jednakom snagom i u ispravnom položaju - veličine slika se previše razlikuju.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju lijeve i desne ruke na elektrodi. Veličina upisane elipse palca ne smije biti manja od one kod ostalih prstiju.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju lijeve ruke na elektrodi. Veličina upisane elipse palca ne smije biti manja od one kod ostalih prstiju.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju desne ruke na elektrodi. Veličina upisane elipse palca ne smije biti manja od one kod ostalih prstiju.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Provjerite pritisak i ispravan položaj kažiprsta, srednjeg i domalog prsta lijeve i desne ruke na elektrodi. Veličine upisanih elipsi trebaju biti gotovo jednake.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Provjerite pritisak i ispravan položaj kažiprsta, srednjeg i domalog prsta lijeve ruke na elektrodi. Veličine upisanih elipsi trebaju biti gotovo jednake.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Provjerite pritisak i ispravan položaj kažiprsta, srednjeg i domalog prsta desne ruke na elektrodi. Veličine upisanih elipsi trebaju biti gotovo jednake.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju lijeve i desne ruke na elektrodi. Veličina upisane elipse malog prsta ne smije biti veća od one kod ostalih prstiju.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju lijeve ruke na elektrodi. Veličina upisane elipse malog prsta ne smije biti veća od one kod ostalih prstiju.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Provjerite pritisak i ispravan položaj prstiju desne ruke na elektrodi. Veličina upisane elipse malog prsta ne smije biti veća od one kod ostalih prstiju.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Naziv datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke tipa:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprijed</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređeni direktorij</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Kreiraj novi direktorij</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljan prikaz</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 već postoji.
Želite li je zamijeniti?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Novi direktorij</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Novi direktorij</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Preimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Izbriši</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mjesta</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Direktorij</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 datoteka</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
</context>
</TS>
