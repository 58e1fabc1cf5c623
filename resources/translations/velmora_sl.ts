<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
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
        <translation> ura</translation>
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
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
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
        <translation>Prevlada leve energije</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>Prevlada desne energije</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>Odpornost</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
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
        <translation>Faktor oblike L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>Faktor oblike D</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>Število organov v neravnovesju (levo)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>Število organov v neravnovesju (desno)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ravnovesje simpatikus/parasimpatikus</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Nizek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimalen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Povečan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Visok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Zelo visok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Prekomeren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Znižana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Povišana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Visoka</translation>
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
        <translation>Nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Znižana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Povprečna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normalna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Visoka</translation>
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
        <translation>Nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Znižana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimalna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Povišana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Visoka</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>Nastavitev ni bilo mogoče prebrati iz %1. Program nadaljuje s privzetimi nastavitvami in pusti datoteko nespremenjeno. Spremembe, ki jih naredite zdaj, ne bodo shranjene.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>Nastavitev ni bilo mogoče shraniti v %1. Spremembe, ki jih naredite zdaj, bodo ob zaprtju programa izgubljene.</translation>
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
        <translation>LLLL</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>Podrobnosti energijskega prikaza</translation>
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
        <translation>Povprečna intenzivnost sijaja</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Premaknite miško nad posamezno sliko energijskega prikaza, da izberete organ ali sistem za prikaz.</translation>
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
        <translation>Levo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Spredaj</translation>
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
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Primerjaj</translation>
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
        <translation>Prikaži uravnoteženo stanje</translation>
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
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>Pred – %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>Po – %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>Premaknite miško nad posamezno čakro za prikaz opisa</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(čakre)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>Primerjava polj</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>Vsi sistemi</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>Fizični cikel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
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
        <translation>Zapri</translation>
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
        <translation>Urejevalnik skript</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>Vir</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>Vnesite parameter za iskanje …</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Shrani kot</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Zaženi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>Zaženi vse</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>Vstavi</translation>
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
        <translation>Dokument je bil spremenjen.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>Odpri skripto</translation>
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
        <translation>Ni mogoče odpreti »%1«</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Ni mogoče pisati v datoteko »%1«</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>Shrani skripto</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>Skripta je bila ustavljena po %n sekundi izvajanja.</numerusform>
            <numerusform>Skripta je bila ustavljena po %n sekundah izvajanja.</numerusform>
            <numerusform>Skripta je bila ustavljena po %n sekundah izvajanja.</numerusform>
            <numerusform>Skripta je bila ustavljena po %n sekundah izvajanja.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Neobravnavana izjema v vrstici %1: %2</translation>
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
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Umerjanje ni uspelo. Preverite priključitev kabla za umerjanje in poskusite znova. Če se težava ponavlja, se obrnite na lokalnega zastopnika.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Napačen položaj titanovega valja.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>Naprave ni mogoče umeriti.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>Emulator naprave ne potrebuje umerjanja: nima moči, ki bi jo bilo treba nastaviti.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>Nastavitve zajema</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>Položaj elipse</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>Ponastavi položaj elipse</translation>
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
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
    </message>
    <message>
        <location line="-895"/>
        <location line="+25"/>
        <source>...</source>
        <translation>…</translation>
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
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>Velikost slike</translation>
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
        <translation>Mere elipse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Povprečna intenzivnost sijaja</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>Največja intenzivnost</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenzivnost:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Srednja intenzivnost:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Vršna intenzivnost:</translation>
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
        <translation>Intenzivnost:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>Št.</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>Število slikovnih točk:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>Polmer območja analize</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>Zajemi sliko</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>Parametri naprave</translation>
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
        <translation>Snemaj video</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>Naprava ni priključena</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>Seznam kartotek</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Vnesite za iskanje …</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>Dodaj kartoteko</translation>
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
        <translation>Izbriši</translation>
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
        <translation>Filtriraj po oznaki</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Prilepi skeniranje</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>Brez oznake</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Uredi oznake …</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ali želite izbrisati uporabnika &lt;b&gt;%1&lt;/b&gt;?</translation>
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
        <translation>Datum rojstva</translation>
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
        <translation>Številka čakre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>Ime čakre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>Ime središča</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>Projekcija na fizično raven</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>Ključne besede</translation>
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
        <translation>Nadzorovani čut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>Psihološki vidiki</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>Fizični vidiki</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>Funkcionalni izrazi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>Učinek dela s čakro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>Alternativna barva</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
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
        <translation>Središče živčnega sistema 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rdeča</translation>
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
        <translation>Konec hrbtenice med anusom in spolovili, predel presredka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>življenjska sila, moč, vzdržljivost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>voh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>varnost, preudarnost, potrpežljivost, budnost, sebičnost, samoobramba, boj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>nadledvična žleza, okostje, hrbtenica, hrbtenjača, ledvice, danka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>reproduktivni sistem, medenični predel, spolni organi, potenca in delovanje telesnih tekočin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>gibalne funkcije, vzdržljivost, telesna moč, odpornost proti mrazu in utrujenosti, občutek teže lastnega telesa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>okrepljena imunost, optimizem, občutek stabilnosti in trdnih tal pod nogami</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>Središče živčnega sistema 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>oranžna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Voda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>energija življenja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4–6 cm pod popkom, v višini sramne kosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>privlačnost, materialna ustvarjalnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>okus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>strast, samoocena, strah, avtoriteta, napadalnost, prezir, egoizem, varčnost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>prebavila, črevesje, sečno-spolni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>nadledvična žleza, kosti, zobje, nohti. Uravnava tudi kri, ledvice in mehur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>prebava in absorpcija, ravnovesje vode in soli, reproduktivne funkcije, čutnost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>boljša prebava, vitalnost, veselje do življenja, uravnoteženo čustveno stanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>Središče živčnega sistema 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>rumena</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Ogenj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>moralnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5–7 cm nad popkom, sončni pletež</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>volja, vztrajnost, moč, odločnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>vid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>samoizražanje, samopotrjevanje, pogum, čustvenost, navdušenje, zvijačnost, strah</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>želodec, trebušna slinavka, izločevalne žleze, jetra, sončni pletež</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>trebušna slinavka, jetra, prebavni sistem, vranica, žolčnik in spodnji del hrbta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>presnova, prebava, uravnavanje telesne temperature, telesna dejavnost in delovna sposobnost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>samozavest, odločnost, uravnoteženo razpoloženje, enakomerna presnova</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>Središče živčnega sistema 4</translation>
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
        <translation>ljubezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>središče prsnega koša</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>ljubezen, prijaznost, sočutje, harmonija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>organi tipa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>dolžnost, odgovornost, empatija, ljubezen do bližnjega, neodločnost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>srčno-žilni sistem, krvni obtok, pljuča, ščitnica, mlečne žleze</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>krvni obtok, srčni ritem, globina dihanja, uravnavanje krvnega tlaka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>mirnost, odprtost do drugih, usklajen srčni ritem, lažje dihanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Višudha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>Središče živčnega sistema 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>sinje modra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>ustvarjalnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>osnova vratu, priželjc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>ustvarjalnost, harmonija, umirjenost, samouresničitev</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>sluh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>čustva, navdih, ustvarjanje, družabnost, čustveno-duhovna dejavnost</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>hrbtenjača, grlo, vrat, požiralnik, srce, pljuča</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>ščitnica, vrat, grlo, glas, dihalne poti, zgornji del pljuč, razpoloženje in energija</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>dihanje, požiranje, govor in glas, hormoni ščitnice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>jasen in samozavesten govor, lahkotno samoizražanje, bolj uravnotežena presnova</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Adžna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>Središče živčnega sistema 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>modra</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>Svetloba</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>um, intuicija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>središče možganov, epifiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>modrost, volja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>intuicija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>razum, volja, intelekt, logika, empatija, navdih, usmerjenost, analiza, domišljija</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>možgani, hipofiza, hipotalamus, glava, živčni sistem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipofiza in češarika, endokrini sistem, leva možganska polobla, nos, oči, sinusi, živčni sistem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>zbranost, spomin, ritem spanja, usklajenost čutil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>jasnost misli, boljši spomin, trden spanec, močnejša intuicija</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>Središče živčnega sistema 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>vijolična</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>volja, zavest, ustvarjalnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>teme glave, vrh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmično zaznavanje, nadzavest, enotnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>kolektivni um</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>duhovnost, modrost, razsvetljenje, samouresničitev, nesebičnost, celovitost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>možgani, češarika, koža, razmnoževanje, hormonsko ravnovesje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamus, veliki možgani, desna možganska polobla, hipofiza, osrednji živčni sistem, podzavestno delovanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>uravnavanje živčnega in hormonskega sistema, ritem spanja in budnosti, splošna vitalnost</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>notranji mir, občutek smisla, uravnoteženi hormoni, globlji počitek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 – preživetje, varnost in vitalnost telesa. Skrajna introvertiranost: tesnoba, nezaupanje, strah pred spremembami, umik vase. Skrajna ekstravertiranost: pohlep, napadalnost, trmoglavost, težnja po posedovanju in prevladi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 – užitek, spolnost in veselje do življenja. Skrajna introvertiranost: krivda, potlačene želje, čustvena hladnost. Skrajna ekstravertiranost: odvisnost od užitka, ljubosumje, manipuliranje z drugimi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 – volja, moč in samospoštovanje. Skrajna introvertiranost: dvom vase, neodločnost, strah pred neuspehom. Skrajna ekstravertiranost: težnja po nadzoru, jeza, častihlepje za vsako ceno.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 – ljubezen, sočutje in odnosi z drugimi. Skrajna introvertiranost: osamljenost, zamera, strah pred bližino. Skrajna ekstravertiranost: samožrtvovanje, posesivna ljubezen, odvisnost od odobravanja drugih.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 – komunikacija, samoizražanje in ustvarjalnost. Skrajna introvertiranost: sramežljivost, težave pri izražanju, neizražena čustva. Skrajna ekstravertiranost: gostobesednost, arogantnost, nezmožnost poslušanja.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 – intelekt, intuicija in uvid. Skrajna introvertiranost: zmedenost, sanjarjenje, beg pred resničnostjo. Skrajna ekstravertiranost: dogmatizem, hladna racionalnost, nestrpnost do drugačnih pogledov.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 – duhovnost, smisel življenja in enotnost s svetom. Skrajna introvertiranost: apatija, občutek praznine, izguba smisla. Skrajna ekstravertiranost: fanatizem, odmaknjenost od vsakdanjega življenja, občutek izbranosti.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>Središča avtonomnega živčnega sistema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>Nadzorovani organi in sistemi:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>Psihosomatska razlaga čaker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>Prikaz čaker kaže energijska središča telesa. Velikost središča je raven energije pripadajočih sektorjev; njegovo ravnovesje je razlika med energijo levih in desnih sektorjev.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>Sektorji čaker sledijo izročilu ajurvedske medicine in se razlikujejo od sektorjev slik prstov.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>Na grafu sivi ali zeleni pas zajema optimalne vrednosti, rumeni pas vrednosti, ki zahtevajo pozornost, rdeči pas pa vrednosti daleč od optimuma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>Leva stran zaslona predstavlja družbeno življenje in ekstravertiranost, desna stran zasebno življenje in introvertiranost.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>Shrani glasbo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>Glasbe ni bilo mogoče zapisati v %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>Glasbe ni bilo mogoče ustvariti, ker zvočnega vzorca %1 ni bilo mogoče prebrati.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>Glasbe ni bilo mogoče ustvariti, ker je posnetek predolg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>Glasbe ni bilo mogoče ustvariti.</translation>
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
        <translation>Poravnanost</translation>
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
        <translation>Poravnanost</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>Povprečna energija</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>Podatki o živčnem središču</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>Podatki o čakri</translation>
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
        <translation>Družabno življenje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>K drugim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>Delo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>Introvert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>Notranja čustva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>K sebi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>Poravnanost</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>Spredaj</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>Desno</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Primerjava</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>Primerjaj</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>Ali želite odstraniti iz primerjave?</translation>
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
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Izvozi</translation>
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
        <translation>Grafi</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>Diagrami</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Zelo nizko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Nizko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimalno&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Visoko&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Zelo visoko&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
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
        <translation>Energijsko polje</translation>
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
        <translation>Diagram površine</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>Grafi</translation>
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
        <translation>Natisni</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>Nevrodinamika</translation>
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
        <translation>Življenjski slog</translation>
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
        <translation>Barvni prikaz</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>Živčna središča</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>Leva energija</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>Sprednja energija</translation>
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
        <translation>Poravnanost čaker</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>Najm.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>Najv.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>Sred.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>Poravnanost živčnih središč</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>Nalaganje … (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>Primerjava – %1 – grafi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>Primerjava – %1 – diagrami</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>Primerjava – %1 – oblak</translation>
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
        <translation>Primerjava – %1</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>Primerjava – %1 – statistika</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>Primerjava energijskega polja</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>Primerjava diagrama</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>Ravnovesje – %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>Primerjava polj</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>Primerjava parametrov</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>Ustvarjanje poročila …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>Tega sporočila ne prikaži več</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>Predogled tiskanja</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>Datoteke PDF (*.pdf)</translation>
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
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Levo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Spredaj</translation>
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
        <translation>Življenjski slog</translation>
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
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>Jin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>Jang</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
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
        <translation>Prsti in sektorji</translation>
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
        <translation>LLLL</translation>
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
        <translation>Uporabi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>Konfiguracija naprave</translation>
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
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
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
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>Prikaži središče slike</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>Središče slike (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>Velikost slike</translation>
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
        <translation>Mere elipse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>Normalizirana površina</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>Povprečna intenzivnost sijaja</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija zgornjega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija spodnjega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija levega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija desnega sektorja, 10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>Razlika zgoraj/spodaj, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>Razlika levo/desno, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>Spekter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>Največja intenzivnost</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenzivnost:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>Srednja intenzivnost:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>Vršna intenzivnost:</translation>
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
        <translation>Intenzivnost:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>Št.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>Število slikovnih točk:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>Prikaži filtrirani spekter</translation>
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
        <translation>Izvozi</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>Preverjanje kakovosti</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>Notranja elipsa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>Nadzor naboja</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>Pošlji v bazo podatkov</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>Povezovanje … Počakajte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>Filter šuma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>Raven</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>Skeniranje</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>Zajemi sliko</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>Preberi parametre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>Serija skeniranj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>Število slik</translation>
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
        <translation>Parametri naprave</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>Naprava ni priključena</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>V teku …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Odstranite kovinski valjasti vložek, prezračite prostor okoli steklene elektrode in vložek vstavite nazaj.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Naslednji cikel se bo začel čez %n sekundo</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekundi</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekunde</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>Napačen notranji polmer: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>Napačno energijsko ravnovesje med zgornjim in spodnjim delom slike %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>Napačno energijsko ravnovesje med levim in desnim delom slike %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>Nastavljena nova vrednost: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>Parametri ne obstajajo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>Uspeh</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>Že obstaja v bazi podatkov</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>Neznana vrsta naprave</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>Preverjanje kakovosti je uspelo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>Ustavite preverjanje kakovosti.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>Nalaganje podatkov o napravi …</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>Napaka pri nalaganju podatkov</translation>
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
        <translation>Neznano</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>Datum začetka uporabe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>Datum zadnjega zajema</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>Datum zadnjega umerjanja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>Skupno število skeniranj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>Skupno število zajemov</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>Uveljavi spremembe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>Naprava ni potrdila parametrov.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>Prednastavitve</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>Ponastavi na privzete</translation>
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
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>Prednastavitev s tem imenom že obstaja.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>Ali želite izbrisati prednastavitev?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>Uporabniško določeno</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Naraščajoče debelo črevo</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Možganska cona (žile)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Padajoče debelo črevo</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Dvanajstnik</translation>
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
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Čeljust, zobje leve strani</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Čeljust, zobje desne strani</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hipofiza</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Danka, prostata</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Desni del srca</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Križnica, prostata</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno debelo črevo</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Ščitnica, žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Prečno debelo črevo</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Sečno-spolni sistem</translation>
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
        <translation>Levo</translation>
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
        <translation>Povezana z elementi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>Uravnava</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>Povezana z naslednjimi organi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>Znaki neravnovesja so lahko</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>Za ravnovesje ajurveda priporoča</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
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
        <translation>zrak in eter (prostor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>gibanje, vključno z dihanjem, krvnim obtokom in živčnimi impulzi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>debelo črevo, možgani, stegna, kosti, ledvice, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>tesnoba, nespečnost, suha koža in prebavne težave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>topla in hranljiva hrana, reden dnevni ritem ter dejavnosti, ki spodbujajo prizemljenost in sprostitev</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Pita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>ogenj in voda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>prebava, presnova in tvorjenje energije</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>tanko črevo, jetra, vranica, žolčnik, ledvice, srce, trebušna slinavka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>razdražljivost, vnetja, kislost in kožne težave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>hladilna in pomirjujoča hrana, čuječnost ter dejavnosti, ki spodbujajo mirno in zbrano stanje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>zemlja in voda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>zgradba in mazanje v telesu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>želodec, pljuča, osrčnik, trojni grelec, sečni mehur, trebušna slinavka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargija, pridobivanje telesne teže, zastoji in težave z dihali</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>topla in lahka hrana, redna telesna vadba ter dejavnosti, ki spodbujajo poživitev in toploto</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>Ajurveda, tradicionalna indijska medicina, opisuje tri doše, vato, pito in kapho: sile iz petih elementov, ki uravnavajo procese telesa in uma. Vsak človek se rodi z individualno konstitucijo, kombinacijo treh doš, v kateri običajno prevladujeta ena ali dve. Dokler doše ostajajo v razmerju te konstitucije, je človek zdrav; ko ena od njih postane premočna ali prešibka, se ravnovesje poruši in takšno neravnovesje velja za vzrok zdravstvenih težav.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>Odstopanje energije</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>Podatki o doši</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>Težava pri odpiranju datoteke za shranjevanje »%1«: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>Datoteka za shranjevanje ni odprta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>Težava pri pisanju datoteke za shranjevanje »%1«: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>Urejanje dokumenta</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>Natisni</translation>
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
        <translation>Prilepi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>Podčrtano</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>Poravnaj obojestransko</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>Vstavi sliko</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>Natisni dokument</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>Deli</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>Dokumenta ni bilo mogoče zapisati v %1; nič ni deljeno.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Dokument je bil spremenjen.
Ali želite shraniti spremembe?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>Urejanje slike prsta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>Velikost čopiča</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>Uredi elipso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>Ponastavi elipso</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>Barva polnila</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>Urejanje skeniranja brez povezave</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Zapri</translation>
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
        <translation>Zelo nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normalna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Visoka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Zelo visoka</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>levo</translation>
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
        <translation>Barva</translation>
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
        <translation>Poravnanost</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS levo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS desno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Nizko</translation>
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
        <translation>Ravnovesje</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>Raven energije: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>Sklepi in priporočila glede življenjskega sloga&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;pripravila ekipa Velmora za življenjski slog po priporočilih naših svetovalcev za prehrano in dobro počutje&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Naslednja področja vašega življenja potrebujejo popravke:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Vaš življenjski slog je idealen! Kako vam je to uspelo?! Delite svoje skrivnosti z drugimi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Vaš življenjski slog je skoraj idealen. Res smo navdušeni!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Vaš življenjski slog je normalen, vendar je še prostor za izboljšave. Lahko ste še boljši.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Vaš življenjski slog je običajen, vendar lahko naredite več!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>Priporočila glede življenjskega sloga je pripravila ekipa Velmora za življenjski slog s pooblaščenimi svetovalci za prehrano in dobro počutje. Za osebni načrt in nadaljnja priporočila se obrnite na strokovnjaka, ki je opravil vaše skeniranje.</translation>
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
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Shrani kot sliko</translation>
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
        <translation>Shrani vse slike</translation>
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
        <translation>Prikaži uravnoteženo stanje</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>Barvni prikaz</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>Živčna središča</translation>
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
        <translation>Ravnovesje jin – jang</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>Leva stran</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>Desna stran</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>Meridian</translation>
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
&lt;td&gt;Nizka&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Znižana&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Optimalna&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Povečana&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Visoka&lt;/td&gt;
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
        <translation>Življenjski slog</translation>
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
        <translation>Zobje</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>Prikaži optimalni diagram površine</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>Prikaži optimalni diagram energije</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>Prikaži diagram površine</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>Energija organov</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijskega skeniranja</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Ravnovesje</translation>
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
        <translation>Izvozi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>Poročilo</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>Izdelki</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>Premaknite miško nad element za prikaz opisa</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Za uporabo individualne glasbe potrebujete Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>Kako razlagati?</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>Energijska rezerva</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>Nalaganje …</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>Zob</translation>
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
        <translation>Meridiani</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Tukaj si lahko ogledate dejansko razporeditev sektorjev za vsak prst – kliknite kateri koli prst in odprlo se bo pojavno okno.&lt;br&gt;&lt;br&gt;Kliknite gumb palete (v zgornjem levem kotu pojavnega okna), da si ogledate neobdelano sliko v sivinah.&lt;br&gt;Ta način uporablja 256 stopenj, zato je za vizualno analizo veliko bolj informativen od barvnega načina z le 10 stopnjami.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>Ta zavihek je namenjen vizualni oceni sijaja, da bi našli nenormalne emisije.&lt;br&gt;Svetloba okoli modela telesa ni avra: je projekcija sektorjev slik prstov.&lt;br&gt;Njene barve so umetne; resnični sijaj je v sivinah, neobdelane slike pa si lahko ogledate na zavihku »Prsti« v sivinskem načinu.&lt;br&gt;Te slike so namenjene strukturni analizi sijaja in njegovi primerjavi s priročnikom »Vrste slik Photra/Lumex«, ki ga lahko zahtevate pri lokalnem distributerju Velmora.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>Program »Jin Jang« obravnava 12 energijskih meridianov po tradicionalni kitajski medicini (TKM).&lt;br&gt;&lt;br&gt;V TKM ima šest meridianov svoje točke na rokah in šest na nogah, diagram sektorjev Velmora pa sledi metodi Su-Jok. Ta prikaz povezuje oba sistema in analizira meridiane TKM prek točk Su-Jok.&lt;br&gt;&lt;br&gt;Meridiani, ki imajo na rokah le en sektor, nimajo ravnovesja.&lt;br&gt;&lt;br&gt;Prikazani vrednosti sta energija meridiana (povprečna energija njegovih sektorjev) in njegovo ravnovesje (razlika med levimi in desnimi sektorji v %).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;Indeks stresa&lt;/b&gt; se izračuna iz nabora parametrov Velmora in opisuje raven fiziološkega stresa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>Umirjen [0,0 &amp;gt; 2,0]: telo je sproščeno, v stanju počitka.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>Optimalen [2,0 &amp;gt; 3,0]: normalna raven dejavnosti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>Povečan [3,0 &amp;gt; 4,0]: telo se spopada s povečano obremenitvijo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>Visok [4,0 &amp;gt; 6,0]: močna obremenitev; priporočamo počitek.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>Zelo visok [6,0 &amp;gt; 8,0]: rezerve se porabljajo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>Prekomeren [8,0 &amp;gt; 10,0]: izčrpanost; obremenitev je treba zmanjšati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; je energija fotonov v elektromagnetnem polju in opisuje celotno energijo telesa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>Nizka [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>Znižana [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>Optimalna [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>Povišana [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>Visoka [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>&lt;b&gt;Ravnovesje&lt;/b&gt; simpatičnega in parasimpatičnega sistema, v ×10⁻² J:</translation>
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
        <translation>&lt;b&gt;Odpornost&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>Optimalna [&amp;gt; 50&#xa0;%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>Nizka [&amp;lt; 50&#xa0;%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>&lt;b&gt;Energijska rezerva&lt;/b&gt; primerja diagram površine z diagramom energije:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20&#xa0;%] nizka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40&#xa0;%] znižana</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60&#xa0;%] povprečna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80&#xa0;%] normalna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80&#xa0;%] visoka</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>Vrednost za vsak organ in sistem temelji na parametru površine sijaja: razmerju med sijajem umeritvenega valja in sijajem prsta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>Razlika med levim in desnim diagramom pomeni:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>prilagajanje na stres;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>okrevanje ali začetek bolezni;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>težave na zavestni ravni, pri čemer je več problematičnih sektorjev na desnem diagramu;</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>težave na podzavestni ravni, pri čemer je več problematičnih sektorjev na levem diagramu.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt; (integralna površina) je povprečje diagrama in kaže raven prilagoditve telesa:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>Zelo nizka [-2,0&amp;gt;-3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>izčrpanost; prilagoditvene rezerve so porabljene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>Nizka [-0,6&amp;gt;-2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>znižana prilagoditev; utrujenost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>Normalna [-0,6&amp;gt;1,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>dobra raven prilagoditve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>Visoka [1,0&amp;lt;2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>napetost; telo deluje na povišani ravni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>Zelo visoka [2,0&amp;lt;3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>močna napetost; vzburjeno stanje</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>Vrednost za vsak organ in sistem temelji na parametru energije (površina * intenzivnost * korekcijski koeficient).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>Vrednosti so enake kot na zavihkih »Ravnovesje« in »Energija organov«.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>Levi in desni diagram se primerjata kot na zavihku »Diagram površine«:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>Zapomnite si najvišje in najnižje organe: vredno si jih je ogledati na drugih zavihkih.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>Primerjava skeniranj v načinu primerjave pokaže sektorje, ki so se najbolj spremenili.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>Gumb »Prikaži diagram površine« prekrije oba diagrama, tako da izstopijo največje in najmanjše ali negativne razlike.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>Energijska rezerva v % je eksperimentalna in še nima norm.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>Seznam organov in sistemov, ki imajo sektorje na obeh rokah.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>Zatemnjeni stolpci pomenijo neravnovesje pod 20&#xa0;% (normalno); poudarjeni stolpci neravnovesje med rokama, večje od 20&#xa0;%.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>Začasno neravnovesje je normalna prilagoditev: pomembna so le neravnovesja, ki se ponavljajo v več skeniranjih, medtem ko več kot 40&#xa0;% šteje že enkrat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>Dejanske vrednosti so na zavihku »Energija organov«.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Osredotočite se na največ 3 organe z največjim neravnovesjem.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>Celoten seznam organov in sistemov z ustreznimi ravnmi energije in ravnovesja.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>Vrednosti so enake kot na zavihku »Ravnovesje« in v diagramih »Energijska rezerva«, s povprečji po sistemih.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>Stran omogoča tudi vizualno analizo upoštevanih sektorjev sijaja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>Levi kvadrat prikazuje vrednost energije, desni pa vrednost ravnovesja; dejanski vrednosti sta v tem vrstnem redu navedeni v oklepaju za imenom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>Prebavni organi s sektorji le na eni roki nimajo ravnovesja.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>Ta graf je odvisen od datuma rojstva, saj se vsi 3 bioritmi – fizični, čustveni in intelektualni – izračunajo iz tega datuma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>Brez rojstnega dne v kartoteki zavihek Bioritmi ni prikazan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>Vsak cikel ima svojo dolžino; mesece napovedi izberite nad grafom.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>Dnevi, ko so vsi 3 cikli na dnu, so lahko težavni: takrat naj bo oseba previdna.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>Povezava med zdravjem ustne votline in preostalim telesom je pogosto prikazana s karto zob in organov ali meridianov.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>Vsak zob je z organi povezan prek meridianov in živčnega sistema.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>Takšne karte niso diagnostična orodja, vendar se okužba ali neravnovesje organa lahko pokaže na njegovem zobu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>Vsak zob je energijsko povezan z organom ali sistemom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>Preučevanje karte pomaga razumeti te povezave.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>Vretenca, živci in akupunkturne točke/meridiani so po TKM in nekaterih sodobnih integrativnih medicinskih disciplinah med seboj povezani.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>Akupunkturne točke in vretenca (nevrološka in segmentna teorija)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>Vsak hrbtenični segment oskrbuje z živci določene organe in tkiva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>Točke vzdolž hrbtenice odražajo stanje organov njihovega segmenta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>Vsako vretence je povezano z akupunkturnimi točkami in organi. Ta zavihek povezuje energije organov, ki jih izmeri Velmora, z vretenci.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>Norme energije so enake kot na drugih zavihkih.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>Več kot 30 let raziskav in uporabe tehnologije Lumex je pokazalo, da ima velika večina ljudi podobna odstopanja v energijskem stanju organov in sistemov, ki so neposredno povezana z njihovim življenjskim slogom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>Analiziranih je šest ključnih področij življenja: prehrana, režim spanja, hormonska (spolna) dejavnost, okolje, telesna dejavnost (stanje dan tien) in psihologija/stanje zavesti. Vsako je povezano z organi, sistemi in integralnimi parametri.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>Kliknite področje za prikaz njegovega opisa.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Spodnja tabela prikazuje norme za vsako področje življenja:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Eneagram osebnosti v programu Velmora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>Eneagram je sistem osebnostne tipologije, ki človeško osebnost razvršča v devet različnih tipov, od katerih ima vsak svoje temeljne motivacije, strahove, želje in vedenjske vzorce.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>Beseda izhaja iz grških besed »ennea« (devet) in »gramma« (narisan lik).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>Devet tipov tvori tri središča inteligence:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>tipi srca: 2, 3, 4;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>tipi glave: 5, 6, 7;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>tipi telesa: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>Analiza se osredotoča na sedem tipov od 1 do 7.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>Shrani energijsko polje</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(energijsko polje)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(diagram površine)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(diagram energije)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(ravnovesje – %1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(bioritmi)</translation>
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
        <translation>(energija organov)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(jin jang)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>Izberite mapo za shranjevanje slik</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(ravnovesje organov)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>Teh datotek ni bilo mogoče zapisati:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(izdelki)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>Ustvarjanje poročila …</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>Glasba je shranjena v %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(Sklepi)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>Shrani glasbo</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(glasba)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>Datoteke MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>Ustvarjanje glasbe na podlagi poravnanosti tega središča</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Ustvarjanje glasbe na podlagi poravnanosti te čakre</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>Glasbe ni mogoče ustvariti: manjka zvočni vzorec %1.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Slike so bile shranjene v mapo %1.</translation>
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
        <translation>Pomočnik</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>Uspešnež</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>Individualist</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>Raziskovalec</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>Navdušenec</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>Mirovnik</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;Tip 1. Reformator&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan z energijo stabilnosti in prizemljenosti: trdna tla dajejo reformatorju mir, iz katerega si prizadeva za red, pravičnost in izboljšave.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;Tip 2. Pomočnik&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s srčnim središčem: njegova energija hrani toplino, skrbnost in velikodušnost, s katerimi se pomočnik obrača k drugim ljudem.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;Tip 3. Uspešnež&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s središčem osebne moči: volja, namen in težnja, da doseže cilje in je zanje priznan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;Tip 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s središčem samoizražanja: potreba, da najde svoj glas ter pokaže svoja čustva in edinstvenost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;Tip 5. Raziskovalec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s središčem uvida: opazovanje, razumevanje in iskanje znanja, ki pojasnjuje, kako deluje svet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;Tip 6. Navdušenec&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan z energijo užitka in ustvarjalnosti: radovednost, veselje do življenja in želja preizkusiti nove stvari in izkušnje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;Tip 7. Mirovnik&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tip je povezan s središčem enotnosti in duhovnega miru: sprejemanje, harmonija in želja pomiriti ljudi in poglede.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>V neuravnoteženem stanju postane reformator tog in kritičen do sebe in drugih, potlači jezo, skrbi ga zaradi napak in se težko sprosti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>V neuravnoteženem stanju pomočnik daje, da bi bil potreben, zanemarja lastne potrebe, se počuti neupoštevanega ter lahko postane posesiven ali vsiljiv.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>V neuravnoteženem stanju uspešnež živi za uspeh in podobo, ki jo kaže drugim, preveč dela, izgubi stik s svojimi čustvi in se boji neuspeha.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>V neuravnoteženem stanju se individualist umakne v razpoloženja in melanholijo, počuti se nerazumljenega, zavida drugim in razmišlja o tem, kar manjka.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>V neuravnoteženem stanju se raziskovalec osami, umakne v svoje misli, zadržuje čas, energijo in čustva ter se izogiba dejanjem.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>V neuravnoteženem stanju navdušenec razprši svojo energijo, beži od enega užitka k drugemu, se izogiba bolečini in obveznostim ter pušča stvari nedokončane.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>V neuravnoteženem stanju se mirovnik izogiba vsakemu sporu, se odreče lastnim željam, postane pasiven in trmast ter odlaša s pomembnimi stvarmi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>V uravnoteženem stanju je reformator načelen, a strpen, moder in potrpežljiv ter izboljšuje svet z mirnim prepričanjem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>V uravnoteženem stanju pomočnik ljubi nesebično, skrbi zase in za druge ter pomaga, ne da bi kaj pričakoval v zameno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>V uravnoteženem stanju je uspešnež pristen in učinkovit, postavlja si vredne cilje in s svojim zgledom navdihuje druge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>V uravnoteženem stanju je individualist ustvarjalen in iskren, sprejema sebe in svoja čustva spreminja v nekaj dragocenega.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>V uravnoteženem stanju je raziskovalec pronicljiv in jasen, deli svoje znanje in samozavestno sodeluje v življenju.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>V uravnoteženem stanju je navdušenec radosten in hvaležen, osredotočen in sposoben najti globoko zadovoljstvo v tem, kar počne.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>V uravnoteženem stanju je mirovnik miren in prisoten, se postavi zase in z lahkoto združuje ljudi.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>Odstopanje</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>r. e.</translation>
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
        <translation>Intenzivnost</translation>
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
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>Zadnja skeniranja</translation>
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
        <translation>Primerjaj</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>Pošlji …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>Pošlji uporabniku</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Izbriši</translation>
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
        <translation>Filtriraj po vrsti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>Izreži za lepljenje v drugo kartoteko</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Prilepi skeniranje</translation>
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
        <translation>Vnesite za iskanje …</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>Shrani spremembe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>Vnesite besedilo …</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Ali želite izbrisati skeniranje?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>Brez oznake</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>Prazna oznaka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Uredi oznake …</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Vnesite UPORABNIŠKO IME uporabnika %1, ki mu želite poslati skeniranje.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>Napaka pri pošiljanju skeniranja.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> Neveljavno uporabniško ime.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> Skeniranje je že bilo poslano.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>Skeniranje je bilo poslano.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>Prenos ni uspel: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>ni veljavne datoteke skeniranja</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>Napaka pri nalaganju datoteke skeniranja.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>Nalaganje …</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>Energijska skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>Od uporabnika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Ustvarjeno (trajanje)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>Prejeta skeniranja</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>Skeniranje enega prsta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>Pred-po</translation>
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
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>Neveljavna vrnjena vrednost.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>Možnosti izvoza</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>Sektorji</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>Odznači vse</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>Izberite vsaj en parameter in sektor</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>Nalaganje slik …</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>Spremeni velikost slike …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>Kopiraj sliko v odložišče</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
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
        <translation>Novice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>Preberi vse</translation>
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
        <translation>Čeljust, zobje desne strani</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Ščitnica, žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>Čeljust, zobje leve strani</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Levo uho, nos, maksilarni sinus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Možganska cona (skorja)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>Križnica, prostata</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, predel male medenice, prostata</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, predel male medenice</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>Naraščajoče debelo črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>Prečno debelo črevo</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>Predel prsnega koša, dihala</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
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
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Možganska cona (žile)</translation>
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
        <translation>Ščitnica</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>Nadledvična žleza</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>Sečno-spolni sistem</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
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
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Vito črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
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
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>Padajoče debelo črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>Sigmoidno debelo črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>Danka, prostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>Trebušni predel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>Levi del srca</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>Desni del srca</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>Uredi sliko</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>Odstrani sliko prsta</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-332"/>
        <location filename="../../document/fingerparam.cpp" line="+427"/>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/fingerparam.cpp" line="+5"/>
        <source>FC</source>
        <translation>KO</translation>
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
        <translation>Površina (K)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Notranja površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Notranji šum (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intenzivnost</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>Norm. površina</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Površina zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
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
        <translation>Energija (K)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>Raven šuma</translation>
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
        <translation>Začetni kot</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>Končni kot</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Površina (K)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Notranja površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Notranji šum (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intenzivnost</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>Norm. površina</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EC</source>
        <translation>KE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FC</source>
        <translation>KO</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Površina zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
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
        <translation>Energija (K)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>Začetni indeks obrisa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>Končni indeks obrisa</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>Desni palec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>Desni kazalec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>Desni sredinec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>Desni prstanec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>Desni mezinec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>Levi palec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>Levi kazalec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>Levi sredinec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>Levi prstanec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>Levi mezinec</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>desni palec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>desni kazalec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>desni sredinec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>desni prstanec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>desni mezinec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>levi palec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>levi kazalec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>levi sredinec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>levi prstanec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>levi mezinec</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>Palec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>Kazalec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>Sredinec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>Prstanec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>Mezinec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>Palec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>Kazalec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>Sredinec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>Prstanec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>Mezinec leve roke</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>palec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>kazalec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>sredinec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>prstanec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>mezinec desne roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>palec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>kazalec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>sredinec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>prstanec leve roke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>mezinec leve roke</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>Živčna središča</translation>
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
        <translation>Življenjski slog</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>Energijsko polje</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>Diagram površine</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagram energije</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>Energijsko ravnovesje</translation>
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
        <translation>Zobje</translation>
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
        <translation>Bioritmi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>Meridiani jin – jang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>Funkcionalno stanje organov in sistemov</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>Možnosti poročila</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>Število slikovnih točk</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>Intenzivnost</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>Kot (stopinje)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>Razdalja</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>Notranji obris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>Zunanji obris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>Širina sijaja</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>Neveljavna vrnjena vrednost</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>Počakajte …</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Prejšnja</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>Naslednja</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Osveži</translation>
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
        <translation>Barva</translation>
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
        <translation>Čas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>Dodaj oznake</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>Pojdi na</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Ali želite izbrisati oznako?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>Interval oznak</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> minut</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>Pripona</translation>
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
        <translation>Slovenščina</translation>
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
        <translation>Telesna dejavnost</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>Prehrana</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>Okolje</translation>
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
        <translation>Hormonska dejavnost</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>Telesno (dan tien)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>Režim spanja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>Hormoni</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>Področje telesne dejavnosti odraža stanje spodnjega dela hrbta, medeničnega predela in spodnjega dan tiena, središča, iz katerega telo črpa moč in vzdržljivost. Dolge ure sedenja, malo hoje in pomanjkanje redne vadbe oslabijo to območje in pretok energije skozenj.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>Področje prehrane odraža kakovost, količino in čas obrokov. Predelana hrana, hitenje pri jedi ali pozno večerno prehranjevanje, neredni obroki in prenajedanje obremenjujejo prebavne organe in jim odvzamejo energijo, ki bi jo morala dati hrana.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>Področje okolja odraža vpliv okolice na telo. Zatohel zrak v prostorih, prah, malo dnevne svetlobe in stalna izpostavljenost elektromagnetnim poljem naprav in omrežij so običajne motnje sodobnega življenja.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>Področje psihologije odraža čustveno obremenitev. Stres na delovnem mestu in doma, hiter tempo sodobnega življenja in poplava informacij ohranjajo živčni sistem v napetosti in puščajo malo prostora za počitek in okrevanje.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>Področje dnevnega režima odraža kakovost spanja in počitka. Umetna svetloba zvečer, zasloni telefonov in računalnikov pred spanjem ter neredni dnevni ritem motijo uspavanje in globino spanca.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>Področje hormonske dejavnosti odraža delovanje hormonov, ki uravnavajo rast, presnovo, razpoloženje in razmnoževanje. Stres, neuravnotežena prehrana, pomanjkanje spanja in starostne spremembe so pogosti vzroki njihovih motenj.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Telesna dejavnost&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Gibanje je vir moči.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Vsakodnevno gibanje&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Hoja:&lt;/b&gt; vsaj 30 minut na dan v hitrem tempu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Odmori:&lt;/b&gt; vsako uro sedenja vstanite in se nekaj minut gibajte.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Vadba&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Trup in medenica:&lt;/b&gt; vaje za spodnji del hrbta, trebuh in boke dvakrat ali trikrat na teden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dihanje:&lt;/b&gt; počasno trebušno dihanje, ki usmerja pozornost na spodnji dan tien.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Prehrana&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Smo to, kar jemo, in takrat, ko jemo.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Kakovost hrane&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sveža hrana:&lt;/b&gt; dajte prednost zelenjavi, sadju, polnozrnatim živilom in malo predelani hrani.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Voda:&lt;/b&gt; čez dan pijte dovolj čiste vode.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritem obrokov&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rednost:&lt;/b&gt; jejte ob istih urah dneva.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Večer:&lt;/b&gt; zadnji obrok zaužijte dve do tri ure pred spanjem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mir:&lt;/b&gt; jejte počasi in brez zaslonov.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Okolje&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Prostor okoli nas oblikuje energijo v nas.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Zrak in svetloba&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zračenje:&lt;/b&gt; prostore prezračite večkrat na dan.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dnevna svetloba:&lt;/b&gt; vsak dan preživite nekaj časa na prostem, po možnosti v naravi.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Naprave&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Razdalja:&lt;/b&gt; telefone in usmerjevalnike imejte stran od postelje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Premori:&lt;/b&gt; izklopite naprave, kadar jih ne potrebujete.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psihologija&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Mirnost je veščina, ki se je da naučiti.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stres&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sprostitev:&lt;/b&gt; vsak dan izvajajte meditacijo ali dihalne vaje.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prednostne naloge:&lt;/b&gt; načrtujte dan in pustite prostor za počitek.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Informacije&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Omejitve:&lt;/b&gt; določite čas za novice in družbena omrežja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stik:&lt;/b&gt; preživljajte čas z ljudmi, ki vam nudijo podporo.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Dnevni režim&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Dober spanec je temelj dobrega dne.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Večer&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Zasloni:&lt;/b&gt; uro pred spanjem odložite zaslone.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Svetloba:&lt;/b&gt; zvečer zatemnite luči in spite v temi.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritem&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Redne ure:&lt;/b&gt; hodite spat in vstajajte ob isti uri, tudi ob koncih tedna.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Jutro:&lt;/b&gt; kmalu po prebujanju pojdite na dnevno svetlobo.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonska dejavnost&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Ravnovesje hormonov je ravnovesje življenja.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Podpora&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Spanje:&lt;/b&gt; dovolj spite, saj večina hormonov sledi dnevnemu ritmu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prehrana:&lt;/b&gt; izogibajte se prekomernemu sladkorju ter jejte dovolj zdravih maščob in beljakovin.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Skrb&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stres:&lt;/b&gt; zmanjšajte kronični stres, ki moti celoten hormonski sistem.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pregledi:&lt;/b&gt; če težave ne minejo, naj vam zdravnik preveri ravni hormonov.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>Nizko</translation>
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
        <translation>Področje življenjskega sloga</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>Najm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>Najv.</translation>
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
        <translation>Ali želite zapreti %1?</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>Prijava</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>Zapomni si me</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>Ste pozabili geslo?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>Ne potrebujete povezave?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>Delo brez povezave</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>Izbriši moj račun</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>Ta računalnik nima varne shrambe, zato gesla tukaj ni mogoče zapomniti: zapomni se le uporabniško ime.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>Ste pozabili geslo?</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>Vira podatkov ni mogoče inicializirati.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>Nastavitev service/logindatakey v datoteki z nastavitvami ni 64-bitno šestnajstiško število. Za prijavo jo popravite ali odstranite.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Uporabljate staro različico programa %1. Posodobite svoj %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>Storitev je zavrnila prijavo (koda %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Os Y</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>Ročno merilo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>Najmanj</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>Največ</translation>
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
        <translation>Ventilator vklopljen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>Časovna omejitev ventilatorja</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>Raven črne [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>Ojačanje [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>Energija praznjenja [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvenca, x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>Raven moči [0..100]</translation>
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
        <translation>Višina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>Zamik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>Raven črne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>Sinhronizacija</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Baterija</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>Ventilator vklopljen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>Časovna omejitev ventilatorja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>Levi odrez</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>Uvozi</translation>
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
        <translation>Odpri datoteko</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>Shrani diagnostične podatke …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>Baza podatkov</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>Nedavno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>Primerjava</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>Prejeto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>Naloži skeniranja brez povezave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>Posneti videi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>Sledilnik</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Pomoč</translation>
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
        <translation>Prikaži diagnostične podatke …</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Nastavitve …</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>Novice</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>Odpri datoteko …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Datoteke %1 (*.vdf);;Vse datoteke (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>Ustavite skeniranje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>Med nalaganjem ni mogoče zapreti.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>Shrani diagnostične podatke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Datoteke ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>Shranjevanje diagnostičnih podatkov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Prosimo za potrpljenje. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>Datoteke %1 ni mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>Posodobitev programske opreme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Na voljo je nova različica programa %1 (&lt;b&gt;%2&lt;/b&gt;). Ali jo želite zdaj prenesti in namestiti?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>Programa za posodabljanje %1 ni bilo mogoče zagnati.</translation>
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
        <translation>Shrani kot sliko</translation>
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
        <translation>Natisni vse</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Shrani izbrano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Shrani izbrano v novo datoteko</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Natisni izbrano</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je bila spremenjena.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>Ali želite izrezati izbrano?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>Vsako območje se preskusi proti odseku enake dolžine pred njim, svojemu ozadju. Kjer se ta odsek začne pred posnetkom, se območje preskusi proti delu znotraj posnetka, če ima ta vsaj %1 točk (njihovo število sledi številu območja), sicer se ne preskusi (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: testi dveh vzorcev niso na voljo (njihov modul manjka ali ne ustreza tej različici programa).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Postavite oznake na začetek in konec območij vpliva in območij ozadja. Izračun bo ovrednotil statistično razliko med navedenimi območji. Oznako dodate z desnim gumbom miške.</translation>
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
        <translation>Povečaj</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Izračunaj</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>Začetek</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>Konec</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>Vrsta okolja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>Uporaba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>Vpliv na človeka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Raven aktivnosti okolja, rel. enote</translation>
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
        <translation>Ni za uporabo</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Močno upočasnjuje, izčrpava energijo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>Nizka aktivnost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>Meditacija</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Upočasnitev presnove, umirjanje</translation>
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
        <translation>Spanje, obnavljanje energije, prosti čas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>Vzdrževanje normalne funkcionalne aktivnosti</translation>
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
        <translation>Delo, športne dejavnosti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>Aktivacija presnove</translation>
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
        <translation>Hiperaktivacija, hitra izčrpanost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>Nenormalno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>Kaotične spremembe ravni stresa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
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
        <translation>Število točk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Dolžina</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>Odklon S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>Vrednost</translation>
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
        <translation>Mann-Whitneyjev U-test</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>Raven aktivnosti okolja</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>rel. enote</translation>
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
        <translation>Shrani kot sliko</translation>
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
        <translation>Natisni vse</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Povečaj merilo X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Zmanjšaj merilo X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Na začetek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Na konec</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Shrani izbrano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Shrani izbrano v novo datoteko</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Povečaj merilo Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Zmanjšaj merilo Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Natisni izbrano</translation>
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
        <translation>Pogled</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>Predvajaj video</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Datoteka je bila spremenjena.
Ali želite shraniti spremembe?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>Ali želite izrezati izbrano?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>feb.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>mar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>apr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>jun.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>jul.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>avg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>sep.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>okt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>dec.</translation>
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
        <translation>Intenzivnost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>r. e.</translation>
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
        <translation>Odstopanje površine</translation>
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
        <translation>Čas</translation>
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
        <translation>Raven samouresničitve posameznika.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>Samozavestna oseba ne potrebuje dokazovati svoje vrednosti sebi ali komur koli. Ali pa ima oseba konkreten cilj: pokazati se kot strokovnjak ali kot osebnost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>Oseba se mora uresničiti ali pokazati v družbi, pred preveč ljudmi in v preveč situacijah pa čuti potrebo, da se dokaže.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>Oseba je zelo negotova in jo skrbi, kako jo dojemajo drugi.&lt;br&gt;Ali pa je oseba v stanju panike zaradi konkretnih sprememb v življenju ali povečane tesnobe psihofiziološke narave.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Oseba je depresivna ali tako utrujena, da ji je vseeno, kdo ali kaj si kdo misli o njej.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilnost družbenega samodojemanja, udobje družbenega okolja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>Oseba je sproščena. Zaupa življenju ali pa je osredotočena na en konkreten cilj izboljšanja svojega udobja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>Oseba ima več različnih enako pomembnih nalog glede udobja in varnosti: načrti in prednostne naloge se spreminjajo, pojavljajo se dvomi, kako izboljšati udobje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>Oseba doživlja stres, povezan z:&lt;br&gt;- izgubo varnosti;&lt;br&gt;- velikimi spremembami v življenju;&lt;br&gt;- psiho-čustvenimi motnjami.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>Oseba je utrujena, morda psiho-čustveno izčrpana, in nima moči za izboljšanje udobja ali odnosov; čaka, da mine.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>potreba po dejavnem, prijaznem zunanjem ozračju: delovni prostor, materialna ustvarjalnost ali velika sprememba okolja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>potreba po ustvarjanju udobja zase in za bližnje ali potreba po samoti ali potreba po telesnem stiku z bližnjimi (objemi ipd.).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>Situacijski nadzor.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>V življenju osebe je hkrati preveč sprememb ali pa je izgubila nadzor nad situacijo in išče rešitev.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>Oseba je v stanju panike:&lt;br&gt;- zaradi iracionalnega strahu;&lt;br&gt;- zaradi neobvladljivih neugodnih dogodkov, ki bistveno spremenijo njeno življenje.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Oseba je utrujena, morda psiho-čustveno izčrpana. Situacijski nadzor ni mogoč.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>Čustvena labilnost.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>Oseba je zadovoljna s čustvenim stikom. Ali pa so čustva osredotočena na en konkreten predmet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>Oseba ima gibljiv značaj ali pa ima hkrati več predmetov čustev in so občutki neodločeni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>Oseba je v hudem stresu, paniki in nestabilnem psiho-čustvenem stanju zaradi:&lt;br&gt;- akutnega stresa;&lt;br&gt;- dolgotrajnega stresa;&lt;br&gt;- bolezni;&lt;br&gt;- odziva na zdravila ali poživila.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Oseba je utrujena, morda v depresivnem razpoloženju, in zato ni sposobna izražati čustev ter ne išče podpore ali pozornosti drugih.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>Področje dejavnosti osebe je povezano s skrbjo, ljubeznijo in empatijo do zunanjega sveta (skrbstveni poklici) ali pa oseba čuti ljubezen do ljudi zunaj družine.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Obstajajo konkretni bližnji ljudje, do katerih oseba čuti vsa čustva in od katerih v zameno pričakuje topla čustva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>Pripravljenost na komunikacijo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>Oseba je v harmoničnem, dobrem stanju. Potrebe po komunikaciji ni ali pa je oseba osredotočena na eno komunikacijsko nalogo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>Oseba doživlja konflikt med potrebo po komunikaciji in nepripravljenostjo nanjo. Ali pa primanjkuje komunikacije, ki jo zahtevata poklic ali osebnostni tip, ali pa ni prednostnih nalog.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>Oseba doživlja močan konflikt med potrebo po komunikaciji in nepripravljenostjo nanjo ali pa je v paniki ali šoku, pod dolgotrajnim stresom ali v kronični utrujenosti.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Oseba je zelo utrujena, morda psiho-čustveno izčrpana, in ni pripravljena na komunikacijo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>Potreba po komunikaciji le z bližnjimi (nepripravljenost na komunikacijo z neznanci) ali potreba po komunikaciji z bližnjo osebo ali pogovoru o določeni temi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>Ravnovesje zavestnega in podzavestnega.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>Oseba je v stanju harmonije, v mirnem stanju: ni tesnobe in ni odločitev, ki bi zahtevale intuicijo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>Oseba je tesnobna, ker zaznava nevarnost, vendar ne more ugotoviti, od kod prihaja. Ali pa je preveč vznemirjajočih dejavnikov ali pa se oseba počuti negotovo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>Oseba doživlja iracionalen strah pred določenim predmetom ali pa je osredotočena na odločitev, ki jo mora sprejeti brez podatkov, ali pa potrebuje le počitek.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>osredotočenost na potrebo predvideti razvoj dogodkov ali sprejemati odločitve v negotovih razmerah, povezanih z družbo ali delovnimi nalogami (vodje, analitiki, vlagatelji, reševalci).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>Oseba se mora pokazati kot strokovnjak ali vodja na družbenem področju. To prinesejo nova služba ali položaj, nova šola ali nova ekipa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>Ali pa mora nekaj dokazati sebi. Oseba ima do sebe visoke zahteve ali želi dokazati svojo vrednost nekomu bližnjemu.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>Oseba je v miru s seboj in svetom. Nadzor ni potreben ali pa oseba nadzoruje eno konkretno situacijo.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>Potreba po upravljanju in nadzoru v družbi. Prinesejo jo službene dolžnosti ali želja nadzorovati tisto, kar je zunaj dosega.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>Potreba po upravljanju in nadzoru v družini. Oseba prisiljuje druge ali dosega stvari z naporom volje.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>Potreba po komunikaciji z družbo. Prinesejo jo službene dolžnosti ali situacijska potreba.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>Oseba je lahko nagnjena k napadom panike. Stanje tesnobe je nestabilno ali pa je osebnost zelo vtisljiva.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>osredotočenost na potrebo predvideti razvoj dogodkov ali sprejemati odločitve v negotovosti, povezani z osebnimi cilji. Lahko gre tudi za intuitivno čutenje bližnje osebe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>Raven intelektualne zbranosti.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>Oseba je v harmoničnem stanju, polna moči. Intelektualno ni zaposlena ali pa je osredotočena na eno nalogo ali veliko zamisel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>Oseba je po naravi zelo gibljiva in se ne more dolgo osredotočiti na eno nalogo. Ali pa ima več enako pomembnih intelektualnih nalog.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>Oseba je v stanju raztresenosti, odsotnosti zaradi:&lt;br&gt;- stresa ali panike;&lt;br&gt;- bolezni;&lt;br&gt;- zdravil;&lt;br&gt;- utrujenosti skupaj z nujnimi nalogami.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Oseba je zelo utrujena in ni sposobna intelektualne dejavnosti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Potreba po intelektualni osredotočenosti na nalogo za poslovne ali družbeno pomembne namene.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Potreba po intelektualni osredotočenosti na nalogo za osebne namene ali pa osebo navdušuje poslanstvo.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>Raven psihodinamike</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>Psihodinamika je stabilna: stabilen, trden živčni sistem. Oseba je v harmoničnem, zadovoljnem stanju ali pa je osredotočena na en cilj.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>Psihodinamika je gibljiva. Možni vzroki:&lt;br&gt;- veliko majhnih nalog;&lt;br&gt;- preveč nalog;&lt;br&gt;- več zmerno pomembnih nalog;&lt;br&gt;- duševna ali telesna utrujenost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>Psihodinamika je nestabilna. Visoka labilnost. Šibek živčni sistem. Oseba je zelo živčna, motivi skačejo, tesnoba je visoka ali nastopi panika.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>Nevrodinamične značilnosti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Oseba je v uravnoteženem stanju. Z lahkoto se uresniči v kateri koli znani nalogi. Sposobna je tako dejavne dejavnosti kot dejavnosti, ki zahteva zbranost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>Prevlada procesov vzburjenja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>Oseba je v stanju hiperaktivnosti in močne čustvene vzburjenosti. Odmerjeno, skrbno delo zdaj ni mogoče; pomaga intenzivna telesna dejavnost.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>Oseba se hitro zbudi – z lahkoto začne delovati. Dejavne naloge ji gredo lažje od mirnih, gibanje pa ji pomaga pri zbranosti.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>Prevlada procesov zaviranja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>Oseba je v močno zavrtem stanju. Lahko gre za meditativno ali globoko zbrano stanje ali hudo utrujenost; pomagata blaga telesna dejavnost in masaža.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>Oseba je nagnjena k sedeči dejavnosti, povezani s povečano zbranostjo in vztrajnostjo. Najbolje dela v tišini in potrebuje čas za mobilizacijo; pomaga lahko ogrevanje.</translation>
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
        <translation>Podatki o umerjanju ne obstajajo ali so zastareli. Opravite umerjanje.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>Okolje</translation>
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
        <translation>Uvozi</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Nastavitve …</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>Dodaj oznako</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Počakajte. Ocenjevanje ozadja.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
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
        <translation>Na elektrodo položite &lt;b&gt;desni palec (1R)&lt;/b&gt;.&lt;br /&gt;&lt;br /&gt;Nato pritisnite gumb &lt;b&gt;SKENIRAJ&lt;/b&gt;.</translation>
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
        <translation>Počakajte …</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>Samodejno čiščenje</translation>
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
        <translation>Elipsa gor</translation>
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
        <translation>Položite &lt;b&gt;desni palec&lt;/b&gt; na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>Skeniranje enega prsta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>Izberite prst za skeniranje</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položite prst na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>Serija skeniranj</translation>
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
        <translation>Ponastavi</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Kovinski valj vstavite v okno leče naprave in kliknite &lt;b&gt;Začni&lt;/b&gt;. Pred umerjanjem očistite steklene površine s suho krpo.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>Predogled slike</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>Dodaj opombo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>Izberite napravo</translation>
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
        <translation>Umeri</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>Pogled</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>Izračun in prikaz nista na voljo v načinu brez povezave. Skeniranje Tolvane opravite brez povezave in se prijavite v program %1, da si ogledate rezultate.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Predmet položite na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Prosimo za potrpljenje. To lahko traja nekaj trenutkov.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>Vaše naprave %1 ni mogoče najti!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>Zdaj priključite napravo na računalnik.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>Umerjanje ni uspelo!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Preverite položaj kovinskega valja in oba kontaktna konca kabla za umerjanje ter poskusite znova. Če se to sporočilo ponovno prikaže, se obrnite na prodajalca.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>Pripravljanje rezultatov</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>Ponovni izračun prstov</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Odstranite kovinski valjasti vložek, prezračite prostor okoli steklene elektrode in vložek vstavite nazaj.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Naslednji cikel se bo začel čez %n sekundo</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekundi</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekunde</numerusform>
            <numerusform>Naslednji cikel se bo začel čez %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>Izberite mapo s slikami prstov</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Skeniranje je končano. Za oddajo kliknite &lt;b&gt;Analiziraj&lt;/b&gt;.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>Počakajte %n sekundo …</numerusform>
            <numerusform>Počakajte %n sekundi …</numerusform>
            <numerusform>Počakajte %n sekunde …</numerusform>
            <numerusform>Počakajte %n sekund …</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>Posnetka ni bilo mogoče poslati na strežnik. Ostane shranjen v tem računalniku in ga lahko pošljete pozneje s strani &lt;b&gt;Naloži&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Napaka pri izračunu podatkov. Poskusite znova.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Položite &lt;b&gt;%1&lt;/b&gt; na lečo naprave in pritisnite preslednico ali kliknite &lt;b&gt;Skeniraj&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>Ali želite ustaviti skeniranje?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>Posnetega ni še nič. Ali želite ustaviti skeniranje brez rezultata?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>Oznaka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Vnesite oznako</translation>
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
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>Ali želite zamenjati trenutni prst in ponovno izračunati?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>Ali želite odstraniti sliko prsta?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>Ni slike</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>Umerjanje je končano.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>Naprava je bila ponastavljena.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>Umerjanje ni potrebno</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>Ali želite preklicati serijo? Zajete slike bodo zavržene.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>Shranjene slike enega od posnetkov ni bilo mogoče izmeriti, zato njegova točka v seriji manjka.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>Slike, ki so še potrebne za gumb &lt;b&gt;Analiziraj&lt;/b&gt;: %1</translation>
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
        <translation>Način brez povezave</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. Vnesite ime osebe ali okolja:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Vnesite ime, datum rojstva in spol obstoječega uporabnika natanko tako, kot so podatki zapisani v vašem računu. Če za novega uporabnika vnesete podatke v polja »Delo brez povezave«, bo ob naslednji prijavi samodejno ustvarjen nov profil.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>Začnite tipkati …</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>Spol</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. Izberite vrsto skeniranja:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>Skeniranje stresa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>Skeniranje enega prsta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>Okolje</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Umerjanje</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>Uvozi staro meritev</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>Vnesite ime skeniranja ali lokacije:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>Dodatni podatki</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Skeniranje je shranjeno. Za ogled rezultatov se prijavite v program in kliknite &lt;b&gt;Naloži&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>Ustavite skeniranje.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Slike so bile shranjene v mapo %1.</translation>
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
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+8"/>
        <location line="+28"/>
        <source>...</source>
        <translation>…</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Save all pictures</source>
        <translation>Shrani vse slike</translation>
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
        <translation>Izvozi</translation>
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
        <translation>Celotna slika</translation>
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
        <translation>Datoteke PNG (*.png)</translation>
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
        <translation>Izberite mapo za shranjevanje slik</translation>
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
        <translation>Trebušni predel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>Nadledvični žlezi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Slepič</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>Slepo črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>Podočnjak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Podočnjak (levi spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Podočnjak (desni spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Podočnjak (desni zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>Srčno-žilni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Možganska cona (skorja)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Možganska cona (žile)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>Trtica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Trtica, predel male medenice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Trtica, predel male medenice, prostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>Debelo črevo – naraščajoče</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>Debelo črevo – padajoče</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>Debelo črevo – sigmoidno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>Debelo črevo – prečno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>Koronarne žile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>Prebavni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>Dvanajstnik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Ušesa, nos, maksilarni sinus</translation>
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
        <translation>Prvi sekalec (levi zgornji osrednji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Drugi sekalec (levi zgornji stranski)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Prvi sekalec (desni zgornji osrednji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>Prvi kočnik (levi spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>Prvi kočnik (levi zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>Prvi kočnik (desni spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>Prvi kočnik (desni zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Prvi ličnik (levi spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Prvi ličnik (levi zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Prvi ličnik (desni spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Prvi ličnik (desni zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>Žolčnik</translation>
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
        <translation>Vito črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>Imunski sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>Sekalec (levi spodnji osrednji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Sekalec (levi spodnji stranski)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Sekalec (desni spodnji osrednji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>Čeljust, zobje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>Tešče črevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>Ledvice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Levo oko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>Leva ledvica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>Jetra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>Mlečne žleze (pri ženskah), dihala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Mlečne žleze, dihala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>Gibalni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>Živčni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>Trebušna slinavka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>Trebušna slinavka, vranica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Pita</translation>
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
        <translation>Prostata (pri moških)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Danka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>Dihala</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>Dihala (levo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>Dihala (desno)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>Desno oko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>Desna ledvica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>Križnica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>Križnica, prostata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Drugi sekalec (desni spodnji stranski)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Drugi sekalec (desni zgornji stranski)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>Drugi kočnik (levi spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>Drugi kočnik (levi zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>Drugi kočnik (desni spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>Drugi kočnik (desni zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Drugi ličnik (levi spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Drugi ličnik (levi zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Drugi ličnik (desni spodnji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Drugi ličnik (desni zgornji)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>Hrbtenica – vratni del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>Hrbtenica – ledveni del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>Hrbtenica – prsni del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>Vranica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>Vranica, trebušna slinavka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Tretji kočnik (modrostni zob)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>Predel prsnega koša</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>Predel prsnega koša (levo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>Predel prsnega koša (desno)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>Žrelo, grlo, sapnik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>Ščitnica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>Sečno-spolni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>Sečno-spolni sistem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>Sečno-spolni sistem (levo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>Sečno-spolni sistem (desno)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>Jang mehurja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>Jang žolčnika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>Jang debelega črevesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>Jang tankega črevesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>Jang želodca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojnega grelca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>Jin jeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>Jin pljuč</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>Jin osrčnika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>Jin vranice</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>Jin srca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>Faza: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- srčno-žilni sistem&lt;br /&gt;- možganska skorja&lt;br /&gt;- hipotalamus in hipofiza&lt;br /&gt;- vegetativni organi&lt;br /&gt;- potenje in voh&lt;br /&gt;- največja aktivnost 11–13 h, najmanjša aktivnost 23–1 h&lt;br /&gt;&lt;!-- sep --&gt;Meridian srca vlada krvi in žilam ter je sedež uma: uravnava zavest, spomin, mišljenje in spanje, kaže pa se v barvi obraza in na jeziku.&lt;br /&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; razbijanje srca, bolečina v prsih, kratka sapa, hladne roke, nočno potenje, nemiren spanec, suho grlo.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; tesnoba, razdražljivost, pomanjkanje veselja, nemir, težave pri izražanju ljubezni in povezovanju z drugimi.&lt;br /&gt;V uravnoteženem stanju je oseba mirna in vesela, jasno razmišlja, dobro spi in je odprta za tople odnose z drugimi.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>Jin pljuč</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>Faza: Kovina&lt;br /&gt;Nadzor:&lt;br /&gt;- kroženje tekočin in energije&lt;br /&gt;- odstranjevanje toksinov in sluzi skozi pljuča in kožo&lt;br /&gt;- stanje kože in las&lt;br /&gt;- del parasimpatičnega živčnega sistema&lt;br /&gt;- največja aktivnost 3–5 h, najmanjša aktivnost 15–17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; kašelj, pogosti prehladi, kratka sapa, suha ali razdražena koža, šibek glas, potenje ob najmanjšem naporu.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; žalost, zadržana žalost ob izgubi, občutek praznine, težave pri opuščanju preteklosti.&lt;br /&gt;V uravnoteženem stanju je dihanje prosto in globoko, koža čista, oseba pa spremembe in izgube sprejema umirjeno.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>Jin jeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>Faza: Les&lt;br /&gt;Nadzor:&lt;br /&gt;- presnova in regeneracija&lt;br /&gt;- energijsko ravnovesje telesa&lt;br /&gt;- pretok in shranjevanje krvi&lt;br /&gt;- kite in vezi&lt;br /&gt;- del oči in podkortikalnih možganov&lt;br /&gt;- največja aktivnost 1–3 h, najmanjša aktivnost 13–15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; glavoboli, napetost v mišicah in kitah, utrujene ali suhe oči, prebavne težave, neredni cikli, prebujanje ponoči.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; razdražljivost, jeza, nestrpnost, frustracija, nenadne spremembe razpoloženja.&lt;br /&gt;V uravnoteženem stanju je oseba prilagodljiva, z lahkoto načrtuje in se odloča ter se ovir loteva potrpežljivo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>Jin vranice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>Faza: Zemlja&lt;br /&gt;Nadzor:&lt;br /&gt;- prebava in privzem hrane&lt;br /&gt;- razporejanje energije hrane&lt;br /&gt;- prenos tekočin&lt;br /&gt;- kri in mišice&lt;br /&gt;- anabolni hormoni&lt;br /&gt;- največja aktivnost 9–11 h, najmanjša aktivnost 21–23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; napenjanje, slab tek ali želja po sladkem, mehko blato, težke okončine, utrujenost po obrokih, otekline.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; skrb, tuhtanje, pretirano razmišljanje, nagnjenost k skrbi za druge in pozabljanju nase.&lt;br /&gt;V uravnoteženem stanju je prebava dobra, mišice čvrste, oseba pa razmišlja praktično in se počuti uravnoteženo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>Jin ledvic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>Faza: Voda&lt;br /&gt;Nadzor:&lt;br /&gt;- sečno-spolne funkcije&lt;br /&gt;- kosti in živčno tkivo&lt;br /&gt;- razmnoževanje&lt;br /&gt;- levi meridian je bolj povezan z vodnim ravnovesjem, desni bolj s hormonskimi funkcijami&lt;br /&gt;- največja aktivnost 17–19 h, najmanjša aktivnost 5–7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; bolečine v križu in kolenih, pogosto uriniranje, hladna stopala, zvonjenje v ušesih, zgodnja utrujenost, krhke kosti.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; strah, negotovost, pomanjkanje volje, občutek izčrpanosti.&lt;br /&gt;V uravnoteženem stanju ima oseba vzdržljivost in voljo, počuti se varno in ohranja dobro energijsko rezervo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>Jin osrčnika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>Faza: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- uravnavanje srčno-žilnega sistema&lt;br /&gt;- anabolni procesi&lt;br /&gt;- stanje žil&lt;br /&gt;- največja aktivnost 19–21 h, najmanjša aktivnost 7–9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; pritisk v prsih, nereden srčni utrip, nihanje krvnega tlaka, vroče dlani, slaba prekrvavitev.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; ranljivost, zapiranje pred drugimi, težave z zaupanjem, čustveno pretiravanje.&lt;br /&gt;V uravnoteženem stanju oseba varuje srce, ne da bi ga zaprla, in ohranja zdrave meje v odnosih.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>Jang tankega črevesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>Faza: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- prebava v dvanajstniku in tankem črevesu&lt;br /&gt;- absorpcija vode&lt;br /&gt;- del simpatičnega živčnega sistema&lt;br /&gt;- največja aktivnost 13–15 h, najmanjša aktivnost 1–3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; bolečine v trebuhu, slaba absorpcija hrane, napetost v vratu in ramenih, težave s sluhom.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; zmedenost, težave pri ločevanju pomembnega od nepomembnega, neodločnost.&lt;br /&gt;V uravnoteženem stanju oseba jasno presoja, dobro razvršča vtise ter iz hrane in izkušenj vzame, kar je koristno.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>Jang debelega črevesa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>Faza: Kovina&lt;br /&gt;Nadzor:&lt;br /&gt;- izločanje odpadnih snovi in sluzi&lt;br /&gt;- sodelovanje pri delovanju sečno-spolnega sistema&lt;br /&gt;- največja aktivnost 5–7 h, najmanjša aktivnost 17–19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; zaprtje ali driska, napenjanje, kožni izpuščaji, zobobol, bolečine v ramenih in rokah.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; oklepanje stvari, ljudi in starih navad, togost, kritičen odnos.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>Jang žolčnika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>Faza: Les&lt;br /&gt;Nadzor:&lt;br /&gt;- delovanje žolčnika&lt;br /&gt;- del podkortikalnih možganov&lt;br /&gt;- največja aktivnost 23–1 h, najmanjša aktivnost 11–13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; glavoboli v sencih, grenak okus v ustih, slaba prebava maščob, togost bokov in bokov trupa.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; neodločnost, zamera, pomanjkanje poguma za dejanja.&lt;br /&gt;V uravnoteženem stanju se oseba hitro odloča ter deluje pogumno in preudarno.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>Jang želodca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>Faza: Zemlja&lt;br /&gt;Nadzor:&lt;br /&gt;- delovanje želodca&lt;br /&gt;- presnova vezivnega tkiva&lt;br /&gt;- največja aktivnost 7–9 h, najmanjša aktivnost 19–21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; zgaga, slabost, spahovanje, prekomeren ali slab tek, bolečine v zgornjem delu trebuha.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; skrb, živčnost, nezadovoljstvo, potreba po tolažbi s hrano.&lt;br /&gt;V uravnoteženem stanju je prebava redna, oseba pa se počuti nahranjeno in zadovoljno.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>Jang trojnega grelca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>Faza: Ogenj&lt;br /&gt;Nadzor:&lt;br /&gt;- pridobivanje in razporejanje energije&lt;br /&gt;- katabolni procesi&lt;br /&gt;- hormonski sistem&lt;br /&gt;- največja aktivnost 21–23 h, najmanjša aktivnost 9–11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; motena termoregulacija, otekline, hormonska nihanja, šibka imunost, težave z ušesi.&lt;br /&gt;V uravnoteženem stanju zgornji, srednji in spodnji del telesa delujejo usklajeno, toplota in tekočine pa se razporejajo enakomerno.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>Jang mehurja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>Faza: Voda&lt;br /&gt;Nadzor:&lt;br /&gt;- sodelovanje z ledvicami&lt;br /&gt;- največja aktivnost od 15. do 17. ure&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Telesna neravnovesja:&lt;/b&gt; pogosto ali boleče uriniranje, bolečine v hrbtu vzdolž hrbtenice, trd vrat, glavoboli v zatilju.&lt;br /&gt;&lt;b&gt;Čustvena neravnovesja:&lt;/b&gt; nemir, ljubosumje, oklepanje starih zamer, strah pred prihodnostjo.&lt;br /&gt;V uravnoteženem stanju je oseba sproščena, se prilagaja spremembam in ohranja enakomeren pretok energije čez dan.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>Nastavitev strani</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>Oblika</translation>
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
        <translation>Velikost strani</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>Robovi</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>Levo</translation>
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
        <translation>Zgoraj</translation>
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
        <translation>Spodaj</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>Številke strani</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>Prikaži številke strani</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>Navpični položaj</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>Vodoravni položaj</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>Sredina</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>Glava in noga</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>Glava</translation>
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
        <translation>Naloži</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>Višina</translation>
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
        <translation>Noga</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>Prazno</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 palcev)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 palcev</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>Izberite sliko</translation>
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
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energijskega skeniranja</translation>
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
        <translation>Izvozi</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(analiza energijskega skeniranja)</translation>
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
        <translation>Možnosti</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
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
        <translation>Vretenca</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>Zobje</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>Eneagram</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>Jin Jang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>Izberite vsaj eno možnost</translation>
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
        <translation>Jin Jang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>Organi in sistemi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>Prsti in sektorji</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>Priporočeni izdelki</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>Seznam je prazen</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>Program za posodabljanje</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>Lastnosti</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ime datoteke&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;Datum rojstva&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ustvarjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Spremenjeno&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Splošno&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Podatki o uporabniku&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dodaj opombo&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>Moški</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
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
        <translation>Ni dovolj prostora na disku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 potrebuje dodaten prosti prostor. Sprostite prostor na disku tako, da izbrišete stare ali nepotrebne datoteke.

Prosti prostor %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>Datoteke CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Datoteke Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>Izvozi v CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>Tabele ni bilo mogoče zapisati v izbrano datoteko.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Shrani kot PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Spletnega brskalnika ni bilo mogoče zagnati. Naslov je:</translation>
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
        <translation>bajtov</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Datum spremembe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računalnik</translation>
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
        <translation>Napaka</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Zavrzi</translation>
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
        <translation>Prezri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Obnovi privzete vrednosti</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>Izklopljeno</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Vezava po daljši stranici</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Vezava po krajši stranici</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strani</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dvostransko tiskanje</translation>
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
        <translation>Izberi …</translation>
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
        <translation>Več …</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>Naprava je priključena</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>Naprava je odklopljena</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>Povezovanje z gostiteljem</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>Oddaljena povezava je vzpostavljena</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>Oddaljena povezava je zaprta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>Napaka povezave: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>Branje bajtov … %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>Pisanje bajtov … %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>Nastavljanje parametrov obdelave slike …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>Parametri obdelave slike so bili zavrnjeni</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>Posredovalnik za nastavitev ni dosegljiv. Program še naprej poskuša, vse redkeje.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_sl.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_sl.html</translation>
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
        <translation>Višina slike</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>Ohrani razmerje</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>Spremeni velikost slike</translation>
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
        <translation>Storitev je zasedena, poskusite znova čez trenutek.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>Vsako sekundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>Vsaki 2 sekundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>Vsake 3 sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>Vsake 4 sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>Vsakih 5 sekund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>Vsakih 10 sekund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>Vsakih 20 sekund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>Vsakih 30 sekund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>Vsakih 60 sekund</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Skeniranja na strežniku ni mogoče ustvariti, obrnite se na skrbnika.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>Dostop zavrnjen.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom.
Preverite internetno povezavo.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>Začetek</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>Dinamika</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>Slike prsta ni bilo mogoče shraniti v ta računalnik. Sprostite nekaj prostora na disku in znova skenirajte prst.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>Videa tega skeniranja ni bilo mogoče zapisati, zato ni shranjen.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>Izberite napravo</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>Izberite s seznama:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>Vrsta naprave</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>Ime naprave</translation>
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
        <translation>Izbrana naprava:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>Izberite ustrezno napravo</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>Vnesite ime mape</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>Izberite veljavno mapo</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Samodejno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Ročno</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>Temna</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>Velike ikone orodne vrstice</translation>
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
        <translation>Živčna središča</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>Barvni prikaz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>Preprost prikaz</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>Grafi</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Barve</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>Parametri grafa</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>Razdelitev lestvice</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>Natančnost</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>Prikaži sekunde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>Prikaži točke</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>Glavni zavihki</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>Zavihki primerjave</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>Barva oznak</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>Barva izbire</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>Deli sliko</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>Povezava</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>Vnesite e-poštni naslov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>Vnesite e-poštni naslov prejemnika.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>Neveljaven e-poštni naslov.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>Napaka pri deljenju.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>Sporočilo je poslano.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Pogovorno okno</translation>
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
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>Majhen urejevalnik</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Poravnaj levo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Poravnaj na sredino</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Poravnaj desno</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Barva pisave</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Ozadje</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>Izberite pisavo</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>Življenjski slog</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>Seznam je prazen</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>Zgornji</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Spodnji</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>Časovno obdobje:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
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
        <translation>Samodejno merilo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>Bioritmi</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>Fizični cikel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Čustveni cikel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Intelektualni cikel</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>Nastavi napravo</translation>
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
        <translation>Stanje</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>Ni naloženo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Naloženo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>Nalaganje …</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>Izbriši</translation>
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
        <translation>Skeniranja brez povezave</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Napaka pri povezovanju s strežnikom. Preverite internetno povezavo.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>Napaka pri shranjevanju datoteke %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Ali želite izbrisati skeniranje?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>Napaka pri nalaganju datoteke %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Neveljavno uporabniško ime ali geslo. Poskusite znova.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>Napačno geslo, poskusite znova.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Podatki skeniranja so bili napačni in jih ni mogoče izračunati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>Dostop zavrnjen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>Preverite internetno povezavo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>Slik iz %1 ni bilo mogoče shraniti v ta računalnik. Sprostite nekaj prostora na disku in poskusite znova.</translation>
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
        <translation>Analiza energijskega skeniranja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>Vretenca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>Celotno skeniranje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>Stresni test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>En prst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Okolje</translation>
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
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>Skupno</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>Videi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>Izvozi sličice</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>Počakajte, sličice se izvažajo</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>Izberite mapo za shranjevanje videa</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>Teh videov ni bilo mogoče shraniti v %1:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Napaka pri izvozu sličic za datoteko »%1«</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>Ali želite izbrisati datoteko?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Skupno število datotek: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Prosti prostor: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>Celozaslonski način</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Datoteke %1 (*.vdf);;Vse datoteke (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>Ogled prsta</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Kopiraj v odložišče</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>Shrani kot sliko</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Prikaži izvirno sliko</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energijska paleta</translation>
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
        <translation>Prikaži sektorje</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Prikaži obrise</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>Velikost slike</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>Mere elipse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Polmer notranjega kroga</translation>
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
        <translation>Površina (K)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energija (K), ×10&lt;sup&gt;-2&lt;/sup&gt; J</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Povprečna intenzivnost sijaja</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Notranji šum</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Notranji šum, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Dolžina notranjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Polmer notranjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Dolžina zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Polmer zunanjega obrisa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Koeficient entropije</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Koeficient oblike</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>Parametri spektra</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>Največja intenzivnost</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Najmanjša intenzivnost:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Srednja intenzivnost:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Vršna intenzivnost:</translation>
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
        <translation>Intenzivnost:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>Število slikovnih točk:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>Izvozi</translation>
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
        <translation>Naprava</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>ID čipa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>Raven črne</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>Ojačanje</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>Energija praznjenja</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>Frekvenca</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>Raven moči</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>Zakasnitev</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>Zamik</translation>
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
        <translation>Spekter</translation>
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
        <translation>Podatki o napravi</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>Vsi sektorji</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>Celotna slika</translation>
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
        <translation>Št.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>Shrani sliko prsta</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>Datoteke PNG (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>Datoteke %1 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Površina&lt;/b&gt; – količina svetlobnih kvantov, ki jih ustvari preiskovanec, v računalniških enotah – slikovnih točkah.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Površina (K)&lt;/b&gt; – razmerje med površino sijaja tesagrama in površino sijaja umeritvenega valja (za sektor ali celotno sliko).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizirana površina &lt;/b&gt;– razmerje med površino tesagrama in površino notranjega ovala.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzivnost&lt;/b&gt; – povprečna energija svetlobne emisije v računalniških enotah.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Notranji šum&lt;/b&gt; – količina svetlobe znotraj notranjega obrisa tesagrama – značilnost aktivnosti organizma.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energija&lt;/b&gt; – energija svetlobe v 10&lt;sup&gt;-2&lt;/sup&gt; J.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energija (K)&lt;/b&gt; – energija, korigirana glede na kotno velikost sektorjev.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;KE (koeficient entropije)&lt;/b&gt; – razmerje med zunanjim in notranjim obrisom tesagrama.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;KO (koeficient oblike)&lt;/b&gt; – izračuna se po formuli: KO = aL&lt;sup&gt;2&lt;/sup&gt;/S, kjer je L dolžina zunanjega obrisa tesagrama in S površina tesagrama.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Norme izračunanih parametrov za sektor ali celotno sliko.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>Energija (K)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>Zelo nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Nizka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>Optimalna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>Povišana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Visoka</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>Ogled dnevnikov</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Vnesite za iskanje …</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>Išči naprej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>Išči nazaj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>Razlikuj velike in male črke</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>Cele besede</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>Počisti vse</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <location filename="../../pictures/yinyangwidget_p.cpp" line="+95"/>
        <source>Yang</source>
        <translation>Jang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>Jin</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>Dodaj osebo</translation>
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
        <translation>Moški</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>Datum rojstva</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>Dodaj opombo</translation>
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
        <translation>Uredi osebo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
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
        <translation>Izbriši</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>Vprašanje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Ali želite izbrisati oznako?</translation>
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
        <translation>%1 %</translation>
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
        <translation>J</translation>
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
        <translation>Ravnovesje</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>Uredi oznako</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Vnesite ime</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Preverite navpični položaj modre črte pri naslednjih prstih: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Del sijaja prsta je odrezan! Naslednje prste premaknite bližje središču okvirja slike: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>levo in desno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>levo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>desno</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Preverite, ali sta oba prsta pravilno nameščena – velikosti slik se preveč razlikujeta.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>Preverite, ali sta prsta (%1 in %2) pritisnjena z enako silo in v pravilnem položaju – velikosti slik se preveč razlikujeta.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov obeh rok na elektrodi. Velikost včrtane elipse palca ne sme biti manjša od velikosti pri drugih prstih.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov leve roke na elektrodi. Velikost včrtane elipse palca ne sme biti manjša od velikosti pri drugih prstih.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov desne roke na elektrodi. Velikost včrtane elipse palca ne sme biti manjša od velikosti pri drugih prstih.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Preverite pritisk in pravilno namestitev kazalcev, sredincev in prstancev obeh rok na elektrodi. Velikosti včrtanih elips morajo biti skoraj enake.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Preverite pritisk in pravilno namestitev kazalca, sredinca in prstanca leve roke na elektrodi. Velikosti včrtanih elips morajo biti skoraj enake.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Preverite pritisk in pravilno namestitev kazalca, sredinca in prstanca desne roke na elektrodi. Velikosti včrtanih elips morajo biti skoraj enake.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov obeh rok na elektrodi. Velikost včrtane elipse mezinca ne sme biti večja od velikosti pri drugih prstih.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov leve roke na elektrodi. Velikost včrtane elipse mezinca ne sme biti večja od velikosti pri drugih prstih.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Preverite pritisk in pravilno namestitev prstov desne roke na elektrodi. Velikost včrtane elipse mezinca ne sme biti večja od velikosti pri drugih prstih.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Išči v:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Ime &amp;datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke vrste:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Shrani</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Odpri</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Naprej</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Matična mapa</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ustvari novo mapo</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz seznama</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Prikaz podrobnosti</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 že obstaja.
Ali jo želite nadomestiti?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova mapa</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova mapa</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Pre&amp;imenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Izbriši</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrite datoteke</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mesta</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računalnik</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Datoteka %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
</context>
</TS>
