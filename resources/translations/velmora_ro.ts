<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> h</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> s</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>Editare etichetă</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>Predominanță energetică stânga</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>Predominanță energetică dreapta</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>Reziliență</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>Rezervă energetică</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>Energie S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>Energie D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>Factor de formă S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>Factor de formă D</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>Număr de organe în dezechilibru (stânga)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>Număr de organe în dezechilibru (dreapta)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Echilibru simpatic/parasimpatic</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Crescut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excesiv</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Redus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Crescut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Mediu</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Redus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Mediat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Redus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Crescut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Ridicat</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>Setările nu au putut fi citite din %1. Programul continuă cu setările implicite și lasă fișierul neschimbat. Modificările făcute acum nu vor fi păstrate.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>Setările nu au putut fi salvate în %1. Modificările făcute acum se vor pierde la închiderea programului.</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>ZZ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>LL</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>Detalii vizualizare energetică</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>Intensitate medie a luminiscenței</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Treceți cursorul peste fiecare imagine a vizualizării energetice pentru a selecta organul sau sistemul de afișat.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (sector: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>Energie</translation>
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
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>Vizualizare echilibrată</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>Înainte - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>După - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>Treceți cursorul peste fiecare chakră pentru a vedea descrierea</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>Salvare câmp energetic</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(chakre)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>Comparare câmpuri</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>Toate sistemele</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>Ciclu fizic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Ciclu emoțional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Ciclu intelectual</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>Afișare de la</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>până la</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>Zi</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>Editor de scripturi</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>Cod sursă</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>Tastați pentru a căuta un parametru...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Rulare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>Rulare toate</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>Inserare</translation>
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
        <translation>Documentul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>Deschidere script</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>Scripturi (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nu s-a putut deschide „%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nu s-a putut scrie în fișierul „%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>Salvare script</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>Scriptul a fost oprit după ce a rulat %n secundă.</numerusform>
            <numerusform>Scriptul a fost oprit după ce a rulat %n secunde.</numerusform>
            <numerusform>Scriptul a fost oprit după ce a rulat %n de secunde.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Excepție netratată la linia %1: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rezultate pentru %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Calibrarea a eșuat. Verificați conectarea cablului de calibrare și încercați din nou. Dacă problema persistă, contactați reprezentantul local.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Poziție greșită a cilindrului de titan.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>Dispozitivul nu poate fi calibrat.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>Emulatorul dispozitivului nu are nevoie de calibrare: nu are nicio putere de reglat.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>Setări de captură</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>Poziția elipsei</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automată</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>Manuală</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Afișare sectoare</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>Resetare poziție elipsă</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afișare imagine originală</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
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
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Afișare contururi</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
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
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Intensitate medie a luminiscenței</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>Raza zonei de analiză</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>Obținere imagine</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>Înregistrare video</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>Dispozitiv neconectat</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>Listă de fișe</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>Adăugare fișă</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>Filtrare după etichetă</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Lipire scanare</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>Fără etichetă</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>Etichetă goală</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Editare etichete...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Ștergeți utilizatorul &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>Numărul chakrei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>Numele chakrei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>Numele centrului</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>Proiecție pe planul fizic</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>Cuvinte-cheie</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>Simț guvernat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>Aspecte psihologice</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>Aspecte fizice</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>Manifestări funcționale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>Efectul lucrului cu chakra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>Culoare alternativă</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>Aliniere</translation>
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
        <translation>Centrul sistemului nervos 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>roșu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Pământ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>energia Pământului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Capătul coloanei între anus și organele genitale, zona perineului</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>forță vitală, putere, rezistență</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>miros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>siguranță, prudență, răbdare, vigilență, egoism, autoapărare, luptă</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>glande suprarenale, schelet, coloană vertebrală, măduva spinării, rinichi, rect</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>aparatul reproducător, zona pelviană, organele sexuale, potența și funcțiile lichidelor corporale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>funcții motorii, anduranță, forță fizică, rezistență la frig și oboseală, percepția propriei greutăți corporale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>imunitate întărită, optimism, sentiment de stabilitate și de teren ferm sub picioare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>Centrul sistemului nervos 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>portocaliu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Apă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>energia vieții</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm sub ombilic, la nivelul osului pubian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>atractivitate, creativitate materială</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>gust</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>pasiune, autoevaluare, frică, autoritate, agresivitate, dispreț, egoism, cumpătare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>aparatul digestiv, intestine, aparatul urogenital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>glande suprarenale, oase, dinți, unghii. Controlează și sângele, rinichii și vezica urinară</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>digestie și absorbție, echilibru hidrosalin, funcții reproductive, senzualitate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>digestie îmbunătățită, vitalitate, bucuria de a trăi, stare emoțională echilibrată</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>Centrul sistemului nervos 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>galben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Foc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>moralitate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm deasupra ombilicului, plexul solar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>voință, perseverență, putere, hotărâre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>văz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>exprimare de sine, autoafirmare, curaj, emotivitate, entuziasm, viclenie, frică</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>stomac, pancreas, glande excretoare, ficat, plexul solar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>pancreas, ficat, aparatul digestiv, splină, vezica biliară și zona lombară</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>metabolism, digestie, reglarea temperaturii corporale, activitate fizică și capacitate de muncă</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>încredere în sine, determinare, dispoziție echilibrată, metabolism constant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>Centrul sistemului nervos 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Aer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>iubire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>centrul toracelui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>iubire, bunătate, compasiune, armonie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>organele tactile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>obligație, responsabilitate, empatie, iubire față de aproape, nehotărâre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>aparatul cardiovascular, circulația sângelui, plămâni, glanda tiroidă, glande mamare</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>circulația sângelui, ritm cardiac, profunzimea respirației, reglarea tensiunii arteriale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>calm, deschidere față de ceilalți, ritm cardiac armonios, respirație mai ușoară</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>Centrul sistemului nervos 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>azuriu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>Eter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>creativitate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>baza gâtului, timus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>creativitate, armonie, calm, autorealizare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>auz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>emoție, inspirație, creație, sociabilitate, activitate emoțional-spirituală</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>măduva spinării, gât, ceafă, esofag, inimă, plămâni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>tiroidă, ceafă, gât, voce, căi respiratorii, partea superioară a plămânilor, dispoziție și energie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>respirație, deglutiție, vorbire și voce, hormonii glandei tiroide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>vorbire clară și sigură, ușurință în exprimare, metabolism mai stabil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>Centrul sistemului nervos 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>albastru</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>Lumină</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>minte, intuiție</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>centrul creierului, epifiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>înțelepciune, voință</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>intuiție</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>rațiune, voință, intelect, logică, empatie, inspirație, directivitate, analiză, imaginație</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>creier, hipofiză, hipotalamus, cap, sistem nervos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hipofiza și glanda pineală, sistemul endocrin, emisfera cerebrală stângă, nas, ochi, sinusuri, sistemul nervos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>concentrare, memorie, ritmul somnului, coordonarea simțurilor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>claritatea gândirii, memorie mai bună, somn odihnitor, intuiție mai puternică</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>Centrul sistemului nervos 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>voință, conștiință, creativitate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>creștetul capului, vertex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>percepție cosmică, supraconștiință, unitate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>mintea colectivă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualitate, înțelepciune, iluminare, autorealizare, altruism, integritate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>creier, glanda pineală, piele, reproducere, echilibru hormonal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamus, creier mare, emisfera cerebrală dreaptă, hipofiză, sistemul nervos central, funcționare subconștientă</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>reglarea sistemelor nervos și hormonal, ritmul somn-veghe, vitalitate generală</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>pace interioară, sentimentul unui scop, echilibru hormonal, odihnă mai profundă</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - supraviețuire, siguranță și vitalitatea corpului. Introversie extremă: anxietate, neîncredere, teamă de schimbare, retragere în sine. Extraversie extremă: lăcomie, agresivitate, încăpățânare, tendința de posesiune și dominare.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - plăcere, sexualitate și bucuria de a trăi. Introversie extremă: vinovăție, dorințe reprimate, răceală emoțională. Extraversie extremă: dependență de plăcere, gelozie, manipularea celorlalți.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - voință, putere și stimă de sine. Introversie extremă: îndoială de sine, nehotărâre, teamă de eșec. Extraversie extremă: nevoia de control, furie, ambiție cu orice preț.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - iubire, compasiune și relații cu ceilalți. Introversie extremă: singurătate, resentimente, teamă de apropiere. Extraversie extremă: sacrificiu de sine, iubire posesivă, dependență de aprobarea celorlalți.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - comunicare, exprimare de sine și creativitate. Introversie extremă: timiditate, dificultate de a se exprima, sentimente neexprimate. Extraversie extremă: vorbărie, aroganță, incapacitatea de a asculta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - intelect, intuiție și discernământ. Introversie extremă: confuzie, visare, evadare din realitate. Extraversie extremă: dogmatism, raționalitate rece, intoleranță față de alte opinii.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - spiritualitate, sensul vieții și unitatea cu lumea. Introversie extremă: apatie, sentiment de gol, pierderea sensului. Extraversie extremă: fanatism, detașare de viața de zi cu zi, sentimentul de a fi ales.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centrii sistemului nervos autonom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>Organe și sisteme controlate:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>Interpretarea psihosomatică a chakrelor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>Vizualizarea chakrelor arată centrii energetici ai corpului. Mărimea unui centru este nivelul energetic al sectoarelor care îi aparțin; echilibrul său este diferența dintre energiile sectoarelor din stânga și din dreapta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>Sectoarele chakrelor urmează tradiția medicinei ayurvedice și diferă de sectoarele imaginilor degetelor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>Pe grafic, culoarul gri sau verde conține valorile optime, culoarul galben valorile care necesită atenție, iar culoarul roșu valorile departe de optim.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>Partea stângă a ecranului reprezintă viața socială și extraversia, partea dreaptă viața privată și introversia.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>Salvare muzică</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>Muzica nu a putut fi scrisă în %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>Muzica nu a putut fi creată, deoarece eșantionul de sunet %1 nu a putut fi citit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>Muzica nu a putut fi creată, deoarece piesa este prea lungă.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>Muzica nu a putut fi creată.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>Asimetrie</translation>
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
        <translation>Aliniere</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>Energie medie</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>Informații despre centrul nervos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>Informații despre chakră</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>Extravertit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>Viață socială</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>Către ceilalți</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>Muncă</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>Introvertit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>Emoții interioare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>Către sine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>Afișare imagine originală</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>Comparare</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>Compară</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Ștergere totală</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>Eliminați din comparare?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>Nor de puncte</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Foarte scăzut&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Scăzut&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optim&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Ridicat&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Foarte ridicat&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>Curbe</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>Neurodinamică</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>Vizualizare color</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>Energie stânga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>Energie frontală</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>Energie dreapta</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>Alinierea chakrelor</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>Alinierea centrilor nervoși</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>Rezervă energetică</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>Se încarcă... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>Imagine întreagă</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>Comparare: %1 - grafice</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>Comparare: %1 - diagrame</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>Comparare: %1 - nor de puncte</translation>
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
        <translation>Comparare: %1</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>Comparare: %1 - statistici</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>Comparare câmp energetic</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>Comparare diagramă</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>Echilibru – %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>Comparare câmpuri</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>Comparare parametri</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>Se creează raportul...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>Previzualizare imprimare</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>Salvare ca PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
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
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Față</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>Deviație energetică</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>Deviație</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>Dinți</translation>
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
        <translation>Organe și sisteme</translation>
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
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>Sector</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>F</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <location filename="../../cards/datecombowidget.cpp" line="+38"/>
        <source>DD</source>
        <translation>ZZ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>LL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY</source>
        <translation>AAAA</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>Filtru de dată</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Ștergere</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>Configurare dispozitiv</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>Imagine nefiltrată</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>Afișare imagine originală</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>Afișare contururi</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>Afișare centrul imaginii</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>Centrul imaginii (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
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
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>Intensitate medie a luminiscenței</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului superior, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului inferior, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului stâng, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia sectorului drept, 10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>Diferență sus/jos, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>Diferență stânga/dreapta, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>Afișare spectru filtrat</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>Control de calitate</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>Elipsă interioară</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>Controlul încărcării</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>Trimitere în baza de date</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>Se conectează... Așteptați.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>Filtru de zgomot</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>Obținere imagine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>Citire parametri</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>Scanare în serie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>Număr de imagini</translation>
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
        <translation>Parametrii dispozitivului</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>Dispozitiv neconectat</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>În curs...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Scoateți inserția cilindrului metalic, aerisiți zona din jurul electrodului de sticlă și puneți la loc inserția cilindrului metalic.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Următorul ciclu va începe în %n secundă</numerusform>
            <numerusform>Următorul ciclu va începe în %n secunde</numerusform>
            <numerusform>Următorul ciclu va începe în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>Trecut</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>Rază interioară greșită: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>Echilibru energetic greșit între partea superioară și cea inferioară a imaginii %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>Echilibru energetic greșit între partea stângă și cea dreaptă a imaginii %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>Valoare nouă setată: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>Parametrii nu există</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>Există deja în baza de date</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>Tip de dispozitiv necunoscut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>Controlul de calitate a fost trecut.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>Opriți controlul de calitate.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>Se încarcă informațiile despre dispozitiv...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>Eroare la încărcarea datelor</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>ID cip</translation>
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
        <translation>Necunoscut</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>Data punerii în funcțiune</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>Data ultimei capturi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>Data ultimei calibrări</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>Număr total de scanări</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>Număr total de capturi</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>Aplicare modificări</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>Dispozitivul nu a confirmat parametrii.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>Presetări</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>Resetare la valorile implicite</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>Există deja o presetare cu acest nume.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>Ștergeți presetarea?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>Definit de utilizator</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Colon ascendent</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cec</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Aparatul cardiovascular</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vase coronariene</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Colon descendent</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duoden</translation>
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
        <translation>Sistemul imunitar</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dinți partea stângă</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dinți partea dreaptă</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glande mamare, aparatul respirator</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Sistemul nervos</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Glanda hipofiză</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rect, prostată</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Aparatul respirator</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partea dreaptă a inimii</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostată</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoid</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Coloana vertebrală - zona cervicală</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Coloana vertebrală - zona lombară</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Coloana vertebrală - zona toracică</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glanda tiroidă, gât, laringe, trahee</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Colon transvers</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Aparatul urogenital</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>Afișare etichete</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>Afișare titlu</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Dreapta</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>Asociată cu elementele</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>Guvernează</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>Legată de următoarele organe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>Semnele dezechilibrului pot include</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pentru echilibrare, Ayurveda recomandă</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>Deviație energetică</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>Deviație</translation>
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
        <translation>aer și eter (spațiu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mișcarea, inclusiv respirația, circulația și impulsurile nervoase</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>colon, creier, coapse, oase, rinichi, vezica urinară, pancreas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anxietate, insomnie, piele uscată și probleme digestive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>alimente calde și hrănitoare, rutină și practici care favorizează ancorarea și relaxarea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>foc și apă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>digestia, metabolismul și producția de energie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestinul subțire, ficat, splină, vezica biliară, rinichi, inimă, pancreas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>iritabilitate, inflamație, aciditate și probleme ale pielii</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>alimente răcoritoare și liniștitoare, atenție conștientă și activități care favorizează o stare de calm și echilibru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>pământ și apă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>structura și lubrifierea corpului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>stomac, plămâni, pericard, triplul încălzitor, vezica urinară, pancreas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>letargie, creștere în greutate, congestie și probleme respiratorii</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>alimente calde și ușoare, exerciții fizice regulate și activități care stimulează și încălzesc</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>Ayurveda, medicina tradițională a Indiei, descrie trei doșe, Vata, Pitta și Kapha: forțele alcătuite din cele cinci elemente care guvernează procesele corpului și ale minții. Fiecare persoană se naște cu o constituție individuală, o combinație a celor trei doșe în care de obicei predomină una sau două dintre ele. Cât timp doșele rămân în proporția acestei constituții, persoana este sănătoasă; când una dintre ele devine prea puternică sau prea slabă, echilibrul se pierde, iar un astfel de dezechilibru este considerat o cauză a problemelor de sănătate.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>Deviație energetică</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>Informații despre doșă</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>Problemă la deschiderea fișierului de salvare „%1”: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>Fișierul de salvare nu este deschis.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>Problemă la scrierea fișierului de salvare „%1”: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>Editare document</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Centrare</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>Aliniere stânga-dreapta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>Inserare imagine</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>Imprimare document</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Salvare ca PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>Partajare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>Documentul nu a putut fi scris în %1; nu s-a partajat nimic.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Documentul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>Editare imagine deget</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>Dimensiunea pensulei</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>Editare elipsă</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>Resetare elipsă</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>Editare imagine</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>Culoare de umplere</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>Editare scanare offline</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>Salvare modificări</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Închidere</translation>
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
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Foarte ridicat</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>dreapta</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>energie</translation>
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
        <translation>Culoare</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS stânga</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS dreapta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>Deviație</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>Rezervă energetică</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>Deviație</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Ridicat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>Nivel de energie: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>Concluzii și recomandări privind stilul de viață&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;de echipa Velmora pentru stilul de viață, pe baza recomandărilor consultanților noștri în nutriție și stare de bine&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Următoarele domenii ale vieții dumneavoastră trebuie corectate:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Stilul dumneavoastră de viață este ideal! Cum ați reușit?! Împărtășiți-vă secretele și cu ceilalți.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Stilul dumneavoastră de viață este aproape ideal. Suntem impresionați!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Aveți un stil de viață normal, dar există loc de îmbunătățire. Puteți face și mai bine.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Aveți un stil de viață obișnuit, dar puteți face mai bine!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>Recomandările privind stilul de viață au fost pregătite de echipa Velmora pentru stilul de viață împreună cu consultanți certificați în nutriție și stare de bine. Pentru un plan personal și alte recomandări, adresați-vă specialistului care v-a efectuat scanarea.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Degete</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afișare imagine originală</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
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
        <translation>Salvare ca imagine</translation>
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
        <translation>Informații</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>Salvarea tuturor imaginilor</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>Vizualizare echilibrată</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>Vizualizare color</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>Echilibru Yin – Yang</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>Partea stângă</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>Partea dreaptă</translation>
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
&lt;td&gt;Scăzut&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Redus&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Optim&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Crescut&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Ridicat&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>Diagrama optimă a ariilor</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>Diagrama energetică optimă</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>Afișarea diagramei ariilor</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>Energia organelor</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetică a scanării</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>Salvare ca PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>Raport</translation>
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
        <translation>Produse</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>Treceți cursorul pentru a vedea descrierea</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pentru a folosi muzica individuală aveți nevoie de Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>Cum se interpretează?</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>Rezervă energetică</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>Descărcarea a eșuat: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>Dinte</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>Organe</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>Meridiane</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Aici puteți vedea distribuția reală a sectoarelor pentru fiecare deget: faceți clic pe orice deget și se va deschide o fereastră.&lt;br&gt;&lt;br&gt;Faceți clic pe butonul de paletă (în colțul din stânga sus al ferestrei) pentru a vedea imaginea brută în tonuri de gri.&lt;br&gt;Acest mod folosește 256 de niveluri, deci este mult mai informativ pentru analiza vizuală decât modul color, cu doar 10 niveluri.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>Această filă se folosește pentru evaluarea vizuală a luminiscenței, pentru a găsi emisii anormale.&lt;br&gt;Lumina din jurul modelului corpului nu este o aură: este o proiecție a sectoarelor imaginilor degetelor.&lt;br&gt;Culorile sale sunt artificiale; luminiscența reală este în tonuri de gri, iar imaginile brute pot fi văzute în fila „Degete” în modul tonuri de gri.&lt;br&gt;Aceste imagini servesc analizei structurale a luminiscenței și comparării ei cu manualul „Types of Photra/Lumex images”, care poate fi solicitat distribuitorului Velmora local.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>Programul „Yin Yang” se referă la cele 12 meridiane energetice din Medicina Tradițională Chineză (MTC).&lt;br&gt;&lt;br&gt;În MTC, șase meridiane au punctele pe mâini și șase pe picioare, în timp ce diagrama sectoarelor Velmora urmează Su-Jok. Această vizualizare face legătura între cele două sisteme și analizează meridianele MTC prin punctele Su-Jok.&lt;br&gt;&lt;br&gt;Meridianele care au un singur sector pe mâini nu au echilibru.&lt;br&gt;&lt;br&gt;Cele două valori afișate sunt energia meridianului (energia medie a sectoarelor sale) și echilibrul său (diferența dintre sectoarele sale din stânga și din dreapta, în %).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;Indicele de stres&lt;/b&gt; se calculează pe baza unui set de parametri Velmora și caracterizează nivelul stresului fiziologic.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>Calm [0,0 &amp;gt; 2,0]: corpul este relaxat, în stare de repaus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>Optim [2,0 &amp;gt; 3,0]: un nivel normal de activitate.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>Crescut [3,0 &amp;gt; 4,0]: corpul face față unei solicitări crescute.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>Ridicat [4,0 &amp;gt; 6,0]: o solicitare puternică; se recomandă odihna.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>Foarte ridicat [6,0 &amp;gt; 8,0]: rezervele se epuizează.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>Excesiv [8,0 &amp;gt; 10,0]: epuizare; solicitarea trebuie redusă.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; este energia fotonilor într-un câmp electromagnetic și caracterizează energia generală a corpului.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>Scăzută [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>Redusă [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>Optimă [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>Crescută [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>Ridicată [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>&lt;b&gt;Echilibrul&lt;/b&gt; dintre sistemele simpatic și parasimpatic, în ×10⁻² jouli:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>Optim [0 - 1,5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>Mediu [1,5 - 2,3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>Ridicat [&amp;gt; 2,3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;Reziliență&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>Optimă [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>Scăzută [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>&lt;b&gt;Rezerva energetică&lt;/b&gt; compară diagrama ariilor cu diagrama energetică:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] scăzută</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] redusă</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] medie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] normală</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] ridicată</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>Valoarea fiecărui organ și sistem se bazează pe parametrul Arie al luminiscenței: raportul dintre luminiscența cilindrului de calibrare și cea a degetului.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>O diferență între diagramele stângă și dreaptă înseamnă:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>adaptare la stres;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>recuperare sau începutul unei boli;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>probleme la nivel conștient, cu mai multe sectoare problematice pe diagrama dreaptă;</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>probleme la nivel subconștient, cu mai multe sectoare problematice pe diagrama stângă.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt; (aria integrală) este media diagramei și arată nivelul de adaptare al corpului:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>Foarte scăzut [-2,0&amp;gt;-3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>epuizare; rezervele de adaptare sunt epuizate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>Scăzut [-0,6&amp;gt;-2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>adaptare redusă; oboseală</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>Normal [-0,6&amp;gt;1,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>un nivel bun de adaptare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>Ridicat [1,0&amp;lt;2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>tensiune; corpul funcționează la un nivel crescut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>Foarte ridicat [2,0&amp;lt;3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>tensiune puternică; o stare de excitație</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>Valoarea fiecărui organ și sistem se bazează pe parametrul Energie (Arie * Intensitate * Coeficient de corecție).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>Valorile sunt aceleași ca în filele „Echilibru” și „Energia organelor”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>Diagramele stângă și dreaptă se compară ca în fila „Diagrama ariilor”:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>Rețineți organele cu valorile cele mai mari și cele mai mici: merită examinate în celelalte file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>Compararea scanărilor în modul Comparare arată sectoarele care s-au schimbat cel mai mult.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>Butonul „Afișarea diagramei ariilor” suprapune cele două diagrame, astfel încât să iasă în evidență cele mai mari și cele mai mici diferențe sau diferențele negative.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>Rezerva energetică în % este experimentală și nu are încă valori de referință.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>Lista organelor și sistemelor care au sectoare pe ambele mâini.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>Coloanele estompate indică un dezechilibru sub 20% (normal); coloanele evidențiate, un dezechilibru de peste 20% între mâini.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>Un dezechilibru temporar este o adaptare normală: contează doar dezechilibrele repetate în mai multe scanări, în timp ce unul de peste 40% contează chiar și o singură dată.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>Valorile reale se găsesc în fila „Energia organelor”.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Concentrați-vă pe cel mult 3 dintre organele cele mai dezechilibrate.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>Lista completă a organelor și sistemelor, cu nivelurile corespunzătoare de energie și echilibru.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>Valorile sunt aceleași ca în fila „Echilibru” și în diagramele „Rezervă energetică”, cu mediile pe sistem.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>Pagina permite și o analiză vizuală a sectoarelor de luminiscență luate în calcul.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>Pătratul din stânga arată valoarea energiei, iar cel din dreapta valoarea echilibrului; valorile reale urmează numelui, între paranteze, în această ordine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>Organele digestive cu sectoare pe o singură mână nu au echilibru.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>Acest grafic depinde de data nașterii, deoarece toate cele 3 bioritmuri – fizic, emoțional și intelectual – se calculează pornind de la această dată.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>Fără data nașterii în fișă, fila Bioritmuri nu este afișată.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>Fiecare ciclu are propria durată; alegeți lunile prognozei deasupra graficului.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>Zilele în care toate cele 3 cicluri sunt la minim pot fi dificile: persoana trebuie să fie atunci prudentă.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>Legătura dintre sănătatea orală și restul corpului este adesea ilustrată printr-o hartă dinte-organ sau a meridianelor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>Fiecare dinte este legat de organe prin meridiane și prin sistemul nervos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>Astfel de hărți nu sunt instrumente de diagnostic, dar o infecție sau un dezechilibru al unui organ se poate manifesta la dintele său.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>Fiecare dinte este conectat energetic la un organ sau un sistem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>Studierea hărții ajută la înțelegerea acestor relații.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>Vertebrele, nervii și punctele/meridianele de acupunctură sunt interconectate conform MTC și unor discipline moderne de medicină integrativă.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>Puncte de acupunctură și vertebre (teoria neurologică și segmentară)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>Fiecare segment spinal furnizează nervi anumitor organe și țesuturi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>Punctele de-a lungul coloanei reflectă starea organelor segmentului lor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>Fiecare vertebră este legată de puncte de acupunctură și de organe. Această filă leagă energiile organelor măsurate de Velmora de vertebre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>Normele energetice sunt aceleași ca în celelalte file.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>Peste 30 de ani de cercetare și aplicare a tehnologiei Lumex au arătat că marea majoritate a oamenilor prezintă deviații similare ale stării energetice a organelor și sistemelor, direct legate de stilul lor de viață.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>Sunt analizate șase domenii-cheie ale vieții: alimentația, regimul de somn, activitatea hormonală (sexuală), mediul, activitatea fizică (starea dan tien) și psihologia/starea de conștiință. Fiecare este legat de organe, sisteme și parametri integrali.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>Faceți clic pe un domeniu pentru a vedea descrierea.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Tabelul de mai jos arată normele pentru fiecare domeniu al vieții:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Eneagrama personalității în Velmora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>Eneagrama este un sistem de tipologie a personalității care clasifică personalitatea umană în nouă tipuri distincte, fiecare cu propriile motivații fundamentale, temeri, dorințe și tipare de comportament.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>Cuvântul provine din grecescul „ennea” (nouă) și „gramma” (figură desenată).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>Cele nouă tipuri formează trei centre de inteligență:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>tipurile inimii: 2, 3, 4;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>tipurile minții: 5, 6, 7;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>tipurile corpului: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>Analiza se concentrează pe cele șapte tipuri de la 1 la 7.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>Salvare câmp energetic</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(câmp energetic)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(diagrama ariilor)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(diagrama energetică)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(echilibru – %1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(bioritmuri)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(energia organelor)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un director pentru salvarea imaginilor</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(echilibrul organelor)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>Aceste fișiere nu au putut fi scrise:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(produse)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>Se creează raportul...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>Muzica a fost salvată în %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(Concluzii)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>Salvare muzică</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(muzică)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>Fișiere MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>Se creează muzică pe baza alinierii acestui centru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Se creează muzică pe baza alinierii acestei chakre</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>Muzica nu poate fi creată: lipsește eșantionul de sunet %1.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Imaginile au fost salvate în directorul %1.</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>Reformatorul</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>Ajutorul</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>Realizatorul</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>Individualistul</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>Investigatorul</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>Entuziastul</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>Pacificatorul</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;Tipul 1. Reformatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tipul este legat de energia stabilității și a ancorării: un sprijin ferm îi dă Reformatorului calmul din care urmărește ordinea, dreptatea și îmbunătățirea.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;Tipul 2. Ajutorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tipul este legat de centrul inimii: energia sa hrănește căldura, grija și generozitatea cu care Ajutorul se îndreaptă spre ceilalți oameni.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;Tipul 3. Realizatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tipul este legat de centrul puterii personale: voința, scopul și impulsul de a atinge obiective și de a fi recunoscut pentru ele.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;Tipul 4. Individualistul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tipul este legat de centrul exprimării de sine: nevoia de a-și găsi propria voce și de a-și arăta sentimentele și unicitatea.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;Tipul 5. Investigatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tipul este legat de centrul discernământului: observația, înțelegerea și căutarea cunoașterii care explică funcționarea lumii.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;Tipul 6. Entuziastul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tipul este legat de energia plăcerii și a creativității: curiozitatea, bucuria de a trăi și dorința de a încerca lucruri și experiențe noi.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;Tipul 7. Pacificatorul&lt;/b&gt;&lt;br&gt;&lt;br&gt;Tipul este legat de centrul unității și al păcii spirituale: acceptarea, armonia și dorința de a împăca oamenii și opiniile.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>În stare de dezechilibru, Reformatorul devine rigid și critic față de sine și de ceilalți, își reprimă furia, se îngrijorează din cauza greșelilor și se relaxează greu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>În stare de dezechilibru, Ajutorul dăruiește pentru a fi necesar, își neglijează propriile nevoi, se simte neapreciat și poate deveni posesiv sau intruziv.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>În stare de dezechilibru, Realizatorul trăiește pentru succes și pentru imaginea pe care o arată celorlalți, muncește excesiv, pierde contactul cu sentimentele sale și se teme de eșec.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>În stare de dezechilibru, Individualistul se retrage în stări de spirit și melancolie, se simte neînțeles, îi invidiază pe ceilalți și se concentrează pe ceea ce lipsește.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>În stare de dezechilibru, Investigatorul se izolează, se retrage în gândurile sale, își reține timpul, energia și sentimentele și evită să acționeze.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>În stare de dezechilibru, Entuziastul își risipește energia, trece de la o plăcere la alta, evită durerea și angajamentele și lasă lucrurile neterminate.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>În stare de dezechilibru, Pacificatorul evită orice conflict, renunță la propriile dorințe, devine pasiv și încăpățânat și amână ceea ce contează.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>În stare de echilibru, Reformatorul are principii, dar este tolerant, înțelept și răbdător și îmbunătățește lumea cu o convingere calmă.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>În stare de echilibru, Ajutorul iubește dezinteresat, are grijă de sine la fel ca de ceilalți și ajută fără a aștepta nimic în schimb.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>În stare de echilibru, Realizatorul este autentic și eficient, își stabilește obiective valoroase și îi inspiră pe ceilalți prin exemplul său.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>În stare de echilibru, Individualistul este creativ și sincer, se acceptă pe sine și își transformă sentimentele în ceva valoros.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>În stare de echilibru, Investigatorul este perspicace și limpede, își împărtășește cunoștințele și participă la viață cu încredere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>În stare de echilibru, Entuziastul este vesel și recunoscător, concentrat și capabil să găsească o satisfacție profundă în ceea ce face.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>În stare de echilibru, Pacificatorul este calm și prezent, se apără pe sine și îi aduce pe oameni împreună cu ușurință.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>Deviație</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>Ultimele scanări</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>Scanări</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>Trimitere...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>Trimitere către utilizator</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>Filtrare după dată</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>Filtrare după tip</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>Decupare pentru lipire în altă fișă</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Lipire scanare</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>Adăugare notă</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>Salvare modificări</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>Tastați pentru a introduce text...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Ștergeți scanarea?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>Fără etichetă</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>Etichetă goală</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Editare etichete...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Introduceți NUMELE DE UTILIZATOR %1 al persoanei căreia doriți să-i trimiteți scanarea.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>Eroare la trimiterea scanării.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> Nume de utilizator nevalid.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> Scanarea a fost deja trimisă.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>Scanarea a fost trimisă.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>Descărcarea a eșuat: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>niciun fișier de scanare valid</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>Eroare la încărcarea fișierului de scanare.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>Scanări energetice</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>De la utilizatorul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Creat (durată)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>Scanări primite</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>Scanare cu un deget</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>Înainte-După</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>Scanare de meditație</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>Valoare returnată nevalidă.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>Opțiuni de export</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>Sectoare</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>Selectare toate</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>Deselectare toate</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>Imagine întreagă</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>Selectați cel puțin un parametru și un sector</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>Se încarcă imaginile...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>Redimensionare imagine...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>Copiere imagine în clipboard</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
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
        <translation>Noutăți</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>Marcare toate ca citite</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Urechea dreaptă, nas, sinusul maxilar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>Maxilar, dinți partea dreaptă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glanda tiroidă, gât, laringe, trahee</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>Maxilar, dinți partea stângă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Urechea stângă, nas, sinusul maxilar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>Coloana vertebrală - zona cervicală</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>Coloana vertebrală - zona toracică</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>Coloana vertebrală - zona lombară</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostată</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccis, zona micului bazin, prostată</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, zona micului bazin</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>Cec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>Colon ascendent</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>Colon transvers</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zona toracică, aparatul respirator</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>Sistemul imunitar</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>Aparatul cardiovascular</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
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
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>Suprarenală</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>Aparatul urogenital</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>Sistemul nervos</translation>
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
        <translation>Duoden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Ileon</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>Aparatul respirator</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glande mamare, aparatul respirator</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>Inimă</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>Vase coronariene</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>Colon descendent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>Colon sigmoid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>Rect, prostată</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>Partea stângă a inimii</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>Partea dreaptă a inimii</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>Imagine întreagă</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>Editare imagine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>Eliminare imagine deget</translation>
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
        <translation>Sector</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>Deget</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Arie interioară</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Zgomot interior (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>Arie normalizată</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Aria conturului exterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>Nivel de zgomot</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>Unghi de început</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>Unghi de sfârșit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Arie interioară</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Zgomot interior (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>Arie normalizată</translation>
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
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Aria conturului exterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>Indicele de început al conturului</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>Indicele de sfârșit al conturului</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>Policele drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>Arătătorul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>Mijlociul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>Inelarul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>Degetul mic drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>Policele stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>Arătătorul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>Mijlociul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>Inelarul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>Degetul mic stâng</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>policele drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>arătătorul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>mijlociul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>inelarul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>degetul mic drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>policele stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>arătătorul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>mijlociul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>inelarul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>degetul mic stâng</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>Degetul mare drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>Degetul arătător drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>Degetul mijlociu drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>Degetul inelar drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>Degetul mic drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>Degetul mare stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>Degetul arătător stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>Degetul mijlociu stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>Degetul inelar stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>Degetul mic stâng</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul mare drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul arătător drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul mijlociu drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul inelar drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul mic drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul mare stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul arătător stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul mijlociu stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul inelar stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>degetul mic stâng</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>Despre Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>Câmp energetic</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>Diagrama ariilor</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagrama energetică</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>Echilibru energetic</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>descriere</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>Meridiane Yin - Yang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>Starea funcțională a organelor și sistemelor</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>Opțiuni raport</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>Număr de pixeli</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>Intensitate</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>Unghi (grade)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>Distanță</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>Contur interior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>Contur exterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>Lățimea luminiscenței</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>Valoare returnată nevalidă</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>Așteptați...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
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
        <translation>Culoare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>Etichete [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>Timp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>Adăugare etichete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>Adăugare etichetă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>Salt la</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>Interval etichete</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> minute</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>Română</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>Legendă</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>Activitate fizică</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>Alimentație</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>Psihologie</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>Regimul zilei</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>Activitate hormonală</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>Fizic (Dan tien)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>Regim de somn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>Hormoni</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>Domeniul activității fizice reflectă starea zonei lombare, a zonei pelviene și a dan tien-ului inferior, centrul din care corpul își trage forța și rezistența. Orele lungi petrecute șezând, mersul puțin pe jos și lipsa exercițiilor regulate slăbesc această zonă și circulația energiei prin ea.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>Domeniul alimentației reflectă calitatea, cantitatea și orarul meselor. Alimentele procesate, mâncatul în grabă sau seara târziu, mesele neregulate și supraalimentarea împovărează organele digestive și iau energia pe care ar trebui să o dea hrana.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>Domeniul mediului reflectă influența împrejurimilor asupra corpului. Aerul viciat din interior, praful, lumina naturală redusă și expunerea constantă la câmpurile electromagnetice ale dispozitivelor și rețelelor sunt perturbările obișnuite ale vieții moderne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>Domeniul psihologiei reflectă încărcătura emoțională. Stresul de la locul de muncă și de acasă, ritmul vieții moderne și avalanșa de informații țin sistemul nervos în tensiune și lasă puțin loc pentru odihnă și refacere.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>Domeniul regimului zilei reflectă calitatea somnului și a odihnei. Lumina artificială de seară, ecranele telefoanelor și calculatoarelor înainte de culcare și un ritm zilnic neregulat perturbă adormirea și profunzimea somnului.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>Domeniul activității hormonale reflectă activitatea hormonilor care reglează creșterea, metabolismul, dispoziția și reproducerea. Stresul, o alimentație dezechilibrată, lipsa somnului și schimbările legate de vârstă sunt cauze frecvente ale tulburărilor lor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Activitate fizică&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Mișcarea este sursa forței.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Mișcare zilnică&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Mers:&lt;/b&gt; cel puțin 30 de minute pe zi, în ritm alert.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauze:&lt;/b&gt; ridicați-vă și mișcați-vă câteva minute la fiecare oră petrecută șezând.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exerciții&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Trunchi și bazin:&lt;/b&gt; exerciții pentru zona lombară, abdomen și șolduri de două sau trei ori pe săptămână.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respirație:&lt;/b&gt; respirație abdominală lentă, care îndreaptă atenția spre dan tien-ul inferior.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Alimentație&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Suntem ceea ce mâncăm și momentul în care mâncăm.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Calitatea hranei&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Alimente proaspete:&lt;/b&gt; preferați legumele, fructele, cerealele integrale și alimentele puțin procesate.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Apă:&lt;/b&gt; beți suficientă apă curată în timpul zilei.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritmul meselor&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularitate:&lt;/b&gt; mâncați la aceleași ore ale zilei.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Seara:&lt;/b&gt; luați ultima masă cu două sau trei ore înainte de somn.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; mâncați încet și fără ecrane.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Mediu&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Spațiul din jurul nostru modelează energia din noi.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Aer și lumină&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aerisire:&lt;/b&gt; aerisiți încăperile de mai multe ori pe zi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumina zilei:&lt;/b&gt; petreceți timp în aer liber în fiecare zi, în natură când puteți.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Dispozitive&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distanță:&lt;/b&gt; țineți telefoanele și routerele departe de pat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauze:&lt;/b&gt; opriți dispozitivele când nu sunt necesare.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psihologie&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calmul este o abilitate care se poate învăța.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stres&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxare:&lt;/b&gt; practicați zilnic meditația sau exerciții de respirație.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorități:&lt;/b&gt; planificați ziua și lăsați loc pentru odihnă.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Informație&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limite:&lt;/b&gt; stabiliți intervale pentru știri și rețele sociale.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; petreceți timp cu oameni care vă sprijină.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regimul zilei&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Un somn bun este temelia unei zile bune.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Seara&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ecrane:&lt;/b&gt; lăsați ecranele deoparte cu o oră înainte de culcare.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumină:&lt;/b&gt; reduceți lumina seara și dormiți în întuneric.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ore regulate:&lt;/b&gt; culcați-vă și treziți-vă la aceeași oră, inclusiv în weekend.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dimineața:&lt;/b&gt; expuneți-vă la lumina zilei curând după trezire.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Activitate hormonală&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Echilibrul hormonilor este echilibrul vieții.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Sprijin&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Somn:&lt;/b&gt; dormiți suficient, deoarece majoritatea hormonilor urmează ritmul zilnic.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alimentație:&lt;/b&gt; evitați excesul de zahăr și consumați suficiente grăsimi sănătoase și proteine.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Îngrijire&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stres:&lt;/b&gt; reduceți stresul cronic, care perturbă întregul sistem hormonal.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Controale:&lt;/b&gt; cereți medicului să vă verifice nivelurile hormonale când acuzele persistă.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>Domeniul stilului de viață</translation>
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
        <translation>Max</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>Mediu</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>Doriți să închideți %1?</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>Autentificare</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>Ține-mă minte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>Nu aveți nevoie de conectare?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>Lucru offline</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>Ștergere cont</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>Acest desktop nu are un depozit securizat de parole, așa că parola nu poate fi memorată aici: doar numele de utilizator.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>Ați uitat parola?</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>Sursa de date nu poate fi inițializată.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>Setarea service/logindatakey din fișierul de setări nu este un număr hexazecimal pe 64 de biți. Corectați-o sau eliminați-o pentru a vă autentifica.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Folosiți o versiune veche a software-ului %1. Actualizați %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>Serviciul a refuzat autentificarea (cod %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Axa Y</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>Scară manuală</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>Minim</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>Maxim</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>Ventilator pornit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>Temporizare ventilator</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>Nivel de negru [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>Amplificare [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>Energie de descărcare [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>Frecvență, x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>Nivel de putere [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>Tip dispozitiv</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>Avans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>Nivel de negru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>Sincronizare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>Cablu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>Ventilator pornit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>Temporizare ventilator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>Tăiere stânga</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>Contul meu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Deschidere fișier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>Salvare informații de depanare...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>Bază de date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>Recente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>Comparare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>Primite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>Încărcare scanări offline</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>Videoclipuri înregistrate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>Monitorizare</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>Vizualizare informații de depanare...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>Reglare dispozitiv</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>Noutăți</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>Deschidere fișier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Fișiere %1 (*.vdf);;Toate fișierele (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>Opriți scanarea.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>Nu se poate închide în timpul încărcării.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>Salvare informații de depanare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Fișiere Zip (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>Se salvează informațiile de depanare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Vă rugăm să aveți răbdare. Acest lucru poate dura câteva clipe.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>Fișierul %1 nu poate fi scris.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>Actualizare software</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Este disponibilă o versiune nouă de %1 (&lt;b&gt;%2&lt;/b&gt;). Doriți să o descărcați și să o instalați acum?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>Programul de actualizare %1 nu a putut fi pornit.</translation>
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
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Editare etichete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Imprimare tot</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Mărire scară X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Micșorare scară X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Salvare selecție</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Salvare selecție în fișier nou</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Mărire scară Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Micșorare scară Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Imprimare selecție</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Fișierul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>Decupați selecția?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>Fiecare zonă este testată față de porțiunea de aceeași lungime dinaintea ei, fundalul ei. Unde această porțiune începe înaintea înregistrării, zona este testată față de partea din înregistrare dacă aceasta are cel puțin %1 puncte (numărul lor urmează celui al zonei), altfel nu este testată (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: testele pentru două eșantioane nu sunt disponibile (modulul lor lipsește sau nu se potrivește cu această versiune a programului).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Plasați etichete la începutul și la sfârșitul zonelor de influență și al zonelor de fond. În urma calculului se va evalua diferența statistică dintre zonele menționate. Folosiți butonul din dreapta al mouse-ului pentru a adăuga o etichetă.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>Editare etichete</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>Mărire scară X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>Micșorare scară X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Mărire scară Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Micșorare scară Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Calculare</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>Început</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>Sfârșit</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>Tipul mediului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>Utilizare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>Influența asupra persoanei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Nivelul de activitate al mediului, unități rel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoactiv / stres geopatogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>Neutilizabil</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Încetinește drastic, absoarbe energia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>Activitate scăzută</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>Meditație</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Încetinirea metabolismului, calmare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>Activitate normală</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Somn, refacerea energiei, timp liber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>Menținerea activității funcționale normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>Activitate ridicată</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>Muncă, activități sportive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>Activarea metabolismului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>Hiperactiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hiperactivare, epuizare rapidă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>Schimbări haotice ale nivelului de stres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>Număr de puncte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Durată</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>Deviație S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>Testul t Student</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>Testul U Mann-Whitney</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>Nivelul de activitate al mediului</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>unități rel.</translation>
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
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Editare etichete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Imprimare tot</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Mărire</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Mărire scară X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Micșorare</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Micșorare scară X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>La început</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>La sfârșit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Următor</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Salvare selecție</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Salvare selecție în fișier nou</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Mărire scară Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Micșorare scară Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Imprimare selecție</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>Nor de puncte</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>Redare video</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Fișierul a fost modificat.
Doriți să salvați modificările?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>Decupați selecția?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>Ian</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>Iun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>Iul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>Arie</translation>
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
        <translation>Intensitate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>Deviația ariei</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>Entropie</translation>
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
        <translation>Timp</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>Arie medie</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>Nivelul de autorealizare al individului.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>O persoană încrezătoare nu are nevoie să-și dovedească valoarea față de sine sau de altcineva. Sau persoana are un scop concret: să se afirme ca specialist sau ca personalitate.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>Persoana are nevoie să se realizeze sau să se afirme în societate și există prea mulți oameni și prea multe situații în fața cărora simte nevoia să se dovedească.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>Persoana este foarte nesigură și se îngrijorează de felul în care o percep ceilalți.&lt;br&gt;Sau persoana se află într-o stare de panică din cauza unor schimbări concrete în viață sau a unei anxietăți crescute de natură psihofiziologică.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Persoana este deprimată sau atât de obosită încât nu-i pasă ce cred alții despre ea.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilitatea percepției sociale de sine, confortul mediului social.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>Persoana este relaxată. Are încredere în viață sau este concentrată pe un singur scop concret de îmbunătățire a confortului său.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>Persoana are mai multe sarcini diferite, la fel de importante, legate de confort și siguranță: planurile și prioritățile se schimbă și există îndoieli privind modul de îmbunătățire a confortului.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>Persoana trece printr-un stres legat de:&lt;br&gt;- pierderea siguranței;&lt;br&gt;- schimbări majore în viață;&lt;br&gt;- tulburări psihoemoționale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>Persoana este obosită, posibil epuizată psihoemoțional, și nu are forța de a-și îmbunătăți confortul sau relațiile; așteaptă să treacă.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>nevoia unei atmosfere exterioare active și prietenoase: spațiul de lucru, creativitatea materială sau o schimbare globală a mediului.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>nevoia de a crea confort pentru sine și pentru cei dragi, sau nevoia de a fi singur cu sine, sau nevoia de contact tactil cu cei dragi (îmbrățișări etc.).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>Controlul situațional.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>Fie în viața persoanei au loc prea multe schimbări deodată, fie controlul asupra unei situații a fost pierdut și persoana caută o soluție.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>Persoana se află într-o stare de panică:&lt;br&gt;- din cauza unei frici iraționale;&lt;br&gt;- din cauza unor evenimente adverse incontrolabile care îi schimbă semnificativ viața.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Persoana este obosită, posibil epuizată psihoemoțional. Controlul situațional este imposibil.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>Labilitate emoțională.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>Persoana se află într-o stare de satisfacție în privința contactului emoțional. Sau emoțiile sunt concentrate pe un singur obiect concret.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>Fie persoana are un tip de caracter mobil, fie există mai multe obiecte ale emoțiilor deodată, iar sentimentele sunt nehotărâte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>Persoana se află într-un stres sever, în panică și într-o stare psihoemoțională instabilă din cauza următoarelor:&lt;br&gt;- stres acut;&lt;br&gt;- stres prelungit;&lt;br&gt;- boală;&lt;br&gt;- o reacție la medicamente sau stimulente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Persoana este obosită, poate într-o stare depresivă, și din acest motiv nu este capabilă să-și manifeste emoțiile și nu caută sprijinul sau atenția celorlalți.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>Fie domeniul de activitate al persoanei este legat de grijă, iubire și empatie față de lumea exterioară (profesii de îngrijire), fie persoana simte iubire pentru oameni din afara familiei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Există persoane apropiate anume, față de care persoana simte toate sentimentele și de la care așteaptă în schimb sentimente calde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>Disponibilitatea de comunicare.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>Persoana se află într-o stare armonioasă, bună. Nu există nevoia de comunicare sau persoana este concentrată pe o singură sarcină de comunicare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>Fie persoana trăiește un conflict între nevoia de a comunica și lipsa disponibilității de a o face. Fie există o lipsă de comunicare, profesia sau tipul de personalitate o cere, ori nu există priorități.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>Fie persoana trăiește un conflict puternic între nevoia de a comunica și lipsa disponibilității de a o face, fie se află în panică sau șoc, sub stres îndelungat sau în oboseală cronică.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Persoana este foarte obosită, posibil epuizată psihoemoțional, și nepregătită pentru comunicare.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>Fie nevoia de a comunica doar cu persoanele apropiate (lipsa dorinței de a comunica cu străinii), fie nevoia de a comunica cu o persoană apropiată sau de a discuta un subiect anume.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>Echilibrul conștient-subconștient.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>Persoana se află într-o stare de armonie, într-o stare calmă: nu există neliniști și nici decizii care să necesite intuiție.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>Fie persoana este neliniștită pentru că simte un pericol, dar nu poate determina de unde vine. Fie există prea multe obiecte tulburătoare, ori persoana se simte nesigură.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>Fie persoana trăiește o frică irațională față de un anumit obiect, fie este fixată pe o decizie care trebuie luată fără date, fie are doar nevoie de odihnă.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>concentrarea pe nevoia de a anticipa evoluțiile sau de a lua decizii în condiții de incertitudine legate de societate sau de sarcinile de serviciu (manageri, analiști, investitori, salvatori).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>Persoana are nevoie să se afirme ca specialist sau lider în sfera socială. Aceasta vine odată cu un loc de muncă sau o funcție nouă, o școală nouă sau o echipă nouă.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>Sau are nevoie să-și dovedească ceva sieși. Persoana are exigențe mari față de sine sau dorește să-și dovedească valoarea cuiva apropiat.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>Persoana este în pace cu sine și cu lumea. Controlul nu este necesar sau persoana controlează o singură situație concretă.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>Nevoia de conducere și control în societate. Vine odată cu îndatoririle de serviciu sau cu dorința de a controla ceea ce este în afara posibilităților proprii.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>Nevoia de conducere și control în familie. Persoana îi constrânge pe ceilalți sau rezolvă lucrurile printr-un efort de voință.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>Nevoia de a comunica cu societatea. Vine odată cu îndatoririle de serviciu sau cu o nevoie situațională.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>Persoana poate fi predispusă la atacuri de panică. Starea de anxietate este instabilă sau personalitatea este foarte impresionabilă.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>concentrarea pe nevoia de a anticipa evoluțiile sau de a lua decizii în condiții de incertitudine legate de obiective personale. Poate fi și o percepție intuitivă a cuiva apropiat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>Nivelul de concentrare intelectuală.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>Persoana se află într-o stare armonioasă, plină de forță. Nu este implicată intelectual sau este concentrată pe o singură sarcină sau super-idee.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>Fie persoana este foarte mobilă din fire și nu se poate concentra mult timp pe o singură sarcină. Fie există mai multe sarcini intelectuale la fel de importante.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>Persoana se află într-o stare de deconcentrare, de neatenție din cauza:&lt;br&gt;- stresului sau panicii;&lt;br&gt;- unei boli;&lt;br&gt;- medicamentelor;&lt;br&gt;- oboselii însoțite de sarcini urgente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Persoana este foarte obosită și incapabilă să se implice în activități intelectuale.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Nevoia de concentrare intelectuală asupra unei sarcini în scopuri profesionale sau social importante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Nevoia de concentrare intelectuală asupra unei sarcini în scopuri personale, sau misiunea o entuziasmează pe persoană.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>Nivelul psihodinamicii</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>Psihodinamica este stabilă: un sistem nervos stabil, solid. Persoana se află într-o stare armonioasă, mulțumită, sau este concentrată pe un singur scop.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>Psihodinamica este mobilă. Cauze posibile:&lt;br&gt;- multe sarcini mărunte;&lt;br&gt;- prea multe sarcini;&lt;br&gt;- mai multe sarcini moderat importante;&lt;br&gt;- oboseală psihică sau fizică.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>Psihodinamica este instabilă. Labilitate ridicată. Sistem nervos slab. Persoana este foarte nervoasă, motivele se schimbă brusc, anxietatea este mare sau se instalează panica.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>Caracteristici neurodinamice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Persoana se află într-o stare echilibrată. Se realizează ușor în orice sarcină cu care este familiarizată. Este capabilă atât de activitate dinamică, cât și de activitate care necesită concentrare.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>Predominanța proceselor de excitație</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>Persoana se află într-o stare de hiperactivitate și de excitație emoțională puternică. O muncă măsurată, atentă, este acum imposibilă; activitatea fizică intensă ajută.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>Persoana se mobilizează ușor: poate începe ușor să acționeze. Sarcinile active îi vin mai ușor decât cele liniștite, iar mișcarea o ajută să se concentreze.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>Predominanța proceselor de inhibiție</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>Persoana se află într-o stare puternic inhibată. Poate fi o stare meditativă sau de concentrare profundă ori o oboseală severă; activitatea fizică ușoară și masajul ajută.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>Persoana este înclinată spre activități sedentare, asociate cu o concentrare și o sârguință crescute. Lucrează cel mai bine în liniște și are nevoie de timp pentru a se mobiliza; o încălzire ușoară ajută.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Datele de calibrare nu există sau sunt învechite. Efectuați calibrarea.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>Mediu</translation>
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
        <translation>Import</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Setări...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>Adăugare etichetă</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Așteptați. Evaluarea fondului.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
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
        <translation>Așezați &lt;b&gt;degetul mare drept (1R)&lt;/b&gt; pe electrod.&lt;br /&gt;&lt;br /&gt;Apoi apăsați butonul &lt;b&gt;SCANARE&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>Așteptați...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>Curățare automată</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>Curățare</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>Elipsă în sus</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați &lt;b&gt;degetul mare drept&lt;/b&gt; pe lentila dispozitivului și apăsați tasta spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>Scanare cu un deget</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>Selectați degetul de scanat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați degetul pe lentila dispozitivului și apăsați tasta spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>Scanare în serie</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>Imagini</translation>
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
        <translation>Resetare</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Introduceți cilindrul metalic în fereastra lentilei dispozitivului și faceți clic pe &lt;b&gt;Pornire&lt;/b&gt;. Înainte de calibrare, curățați suprafețele de sticlă cu o cârpă uscată.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>Previzualizare imagine</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>Adăugare notă</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>Selectare dispozitiv</translation>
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
        <translation>Calibrare</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>Calculul și vizualizarea nu sunt disponibile în modul offline. Efectuați scanarea Tolvane offline și autentificați-vă în software-ul %1 pentru a vedea rezultatele.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați obiectul pe lentila dispozitivului și apăsați tasta spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Vă rugăm să aveți răbdare. Acest lucru poate dura câteva clipe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>Dispozitivul %1 nu a fost găsit!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>Conectați acum dispozitivul la calculator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>Calibrarea a eșuat!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Verificați poziția cilindrului metalic și ambele capete de contact ale cablului de calibrare și încercați din nou. Dacă mesajul apare din nou, contactați distribuitorul.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>Se pregătesc rezultatele</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>Se recalculează degetele</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Scoateți inserția cilindrului metalic, aerisiți zona din jurul electrodului de sticlă și puneți la loc inserția cilindrului metalic.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Următorul ciclu va începe în %n secundă</numerusform>
            <numerusform>Următorul ciclu va începe în %n secunde</numerusform>
            <numerusform>Următorul ciclu va începe în %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>Selectați directorul care conține imaginile degetelor</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scanare finalizată. Faceți clic pe &lt;b&gt;Analiză&lt;/b&gt; pentru a trimite.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>Așteptați %n secundă...</numerusform>
            <numerusform>Așteptați %n secunde...</numerusform>
            <numerusform>Așteptați %n de secunde...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>Înregistrarea nu a putut fi trimisă la server. Este păstrată pe acest computer și poate fi trimisă mai târziu din pagina &lt;b&gt;Încărcare&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Eroare la calcularea datelor. Încercați din nou.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>Ventilator (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Așezați &lt;b&gt;%1&lt;/b&gt; pe lentila dispozitivului și apăsați tasta spațiu sau faceți clic pe &lt;b&gt;Scanare&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>Opriți scanarea?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>Încă nu s-a înregistrat nimic. Opriți scanarea fără rezultat?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Introduceți eticheta</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>Schimbați degetul curent și recalculați?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>Imagine întreagă</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>Eliminați imaginea degetului?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>Nicio imagine</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>Calibrare finalizată.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>Dispozitivul a fost resetat.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>Nu este necesară calibrarea</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>Anulați seria? Imaginile capturate vor fi eliminate.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>Imaginea salvată a unei capturi nu a putut fi măsurată, așa că punctul ei lipsește din serie.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>Imagini încă necesare pentru &lt;b&gt;Analiză&lt;/b&gt;: %1</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>Scanare nouă</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>Mod offline</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. Introduceți numele persoanei sau al mediului:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Introduceți numele, data nașterii și sexul unui utilizator existent exact așa cum apar informațiile în contul dumneavoastră. Dacă se introduc informații în câmpurile „Lucru offline” pentru un utilizator nou, la următoarea autentificare se va crea automat un profil nou.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>Începeți să tastați...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. Alegeți tipul de scanare:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>Scanare de stres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>Scanare cu un deget</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>Importare scanări vechi</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>Introduceți numele scanării sau al locației:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>Informații suplimentare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Scanarea a fost salvată. Pentru a vedea rezultatele, autentificați-vă în software și faceți clic pe &lt;b&gt;Încărcare&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>Opriți scanarea.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Imaginile au fost salvate în directorul %1.</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>Degete</translation>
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
        <translation>Salvare ca imagine</translation>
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
        <translation>Salvarea tuturor imaginilor</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>Imagine întreagă</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>Imaginea %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(statistici)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>Selectați un director pentru salvarea imaginilor</translation>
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
        <translation>Statistici</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>Zona abdominală</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>Suprarenale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Apendice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>Cec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>Canin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canin (inferior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canin (inferior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canin (superior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>Aparatul cardiovascular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Zona cerebrală (cortex)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Zona cerebrală (vase)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>Coccis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccis, zona micului bazin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccis, zona micului bazin, prostată</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>Colon - ascendent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>Colon - descendent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>Colon - sigmoid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>Colon - transvers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>Vase coronariene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>Aparatul digestiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>Duoden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Urechi, nas, sinus maxilar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>Sistemul endocrin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>Epifiza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>Ochi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Primul incisiv (central superior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Al doilea incisiv (lateral superior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Primul incisiv (central superior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>Primul molar (inferior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>Primul molar (superior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>Primul molar (inferior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>Primul molar (superior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Primul premolar (inferior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Primul premolar (superior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Primul premolar (inferior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Primul premolar (superior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>Vezica biliară</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>Cap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Inimă</translation>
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
        <translation>Ileon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>Sistemul imunitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisiv (central inferior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisiv (lateral inferior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisiv (central inferior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>Maxilar, dinți</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>Jejun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>Rinichi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Ochiul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>Rinichiul stâng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>Ficat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>Glande mamare (la femei), aparatul respirator</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glande mamare, aparatul respirator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>Aparatul locomotor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>Sistemul nervos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>Pancreas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>Pancreas, splină</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>Glanda hipofiză</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>Prostată</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>Prostată (la bărbați)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Rect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>Aparatul respirator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>Aparatul respirator (stânga)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>Aparatul respirator (dreapta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>Ochiul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>Rinichiul drept</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostată</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Al doilea incisiv (lateral inferior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Al doilea incisiv (lateral superior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>Al doilea molar (inferior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>Al doilea molar (superior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>Al doilea molar (inferior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>Al doilea molar (superior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Al doilea premolar (inferior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Al doilea premolar (superior stâng)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Al doilea premolar (inferior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Al doilea premolar (superior drept)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>Coloana vertebrală - zona cervicală</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>Coloana vertebrală - zona lombară</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>Coloana vertebrală - zona toracică</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>Splină</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>Splină, pancreas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Al treilea molar (măseaua de minte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>Zona toracică</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>Zona toracică (stânga)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>Zona toracică (dreapta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>Gât, laringe, trahee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>Glanda tiroidă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>Aparatul urogenital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>Aparatul urogenital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>Aparatul urogenital (stânga)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>Aparatul urogenital (dreapta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>Yang al vezicii urinare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>Yang al vezicii biliare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>Yang al intestinului gros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>Yang al intestinului subțire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>Yang al stomacului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>Yang al triplului încălzitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>Yin al inimii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>Yin al rinichilor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>Yin al ficatului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>Yin al plămânilor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>Yin al pericardului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>Yin al splinei</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>Yin al inimii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- aparatul cardiovascular&lt;br /&gt;- cortexul cerebral&lt;br /&gt;- hipotalamusul și hipofiza&lt;br /&gt;- organele vegetative&lt;br /&gt;- transpirația și simțul mirosului&lt;br /&gt;- activitate maximă 11-13 h, activitate minimă 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;Meridianul inimii guvernează sângele și vasele și este sediul minții: guvernează conștiința, memoria, gândirea și somnul și se manifestă prin tenul feței și prin limbă.&lt;br /&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; palpitații, durere în piept, dificultăți de respirație, mâini reci, transpirații nocturne, somn agitat, uscăciunea gâtului.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; anxietate, excitabilitate, lipsa bucuriei, neliniște, dificultatea de a exprima iubirea și de a se conecta cu ceilalți.&lt;br /&gt;În stare de echilibru, persoana este calmă și veselă, gândește limpede, doarme bine și este deschisă spre relații calde cu ceilalți.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>Yin al plămânilor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>Fază: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulația lichidelor și a energiei&lt;br /&gt;- eliminarea toxinelor și a mucusului prin plămâni și piele&lt;br /&gt;- starea pielii și a părului&lt;br /&gt;- parte a sistemului nervos parasimpatic&lt;br /&gt;- activitate maximă 3-5 h, activitate minimă 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; tuse, răceli frecvente, dificultăți de respirație, piele uscată sau iritată, voce slabă, transpirație la cel mai mic efort.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; tristețe, durere sufletească reținută, sentiment de gol, dificultatea de a lăsa trecutul în urmă.&lt;br /&gt;În stare de echilibru, respirația este liberă și profundă, pielea este curată, iar persoana acceptă schimbările și pierderile cu calm.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>Yin al ficatului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>Fază: Lemn&lt;br /&gt;Control:&lt;br /&gt;- metabolismul și regenerarea&lt;br /&gt;- echilibrul energetic al corpului&lt;br /&gt;- fluxul sanguin și stocarea sângelui&lt;br /&gt;- tendoanele și ligamentele&lt;br /&gt;- o parte a ochilor și a creierului subcortical&lt;br /&gt;- activitate maximă 1-3 h, activitate minimă 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; dureri de cap, tensiune în mușchi și tendoane, ochi obosiți sau uscați, acuze digestive, cicluri neregulate, treziri în timpul nopții.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; iritabilitate, furie, nerăbdare, frustrare, schimbări bruște de dispoziție.&lt;br /&gt;În stare de echilibru, persoana este flexibilă, planifică și decide cu ușurință și întâmpină obstacolele cu răbdare.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>Yin al splinei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>Fază: Pământ&lt;br /&gt;Control:&lt;br /&gt;- digestia și asimilarea hranei&lt;br /&gt;- distribuirea energiei hranei&lt;br /&gt;- transportul lichidelor&lt;br /&gt;- sângele și mușchii&lt;br /&gt;- hormonii anabolici&lt;br /&gt;- activitate maximă 9-11 h, activitate minimă 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; balonare, apetit scăzut sau poftă de dulciuri, scaune moi, greutate în membre, oboseală după mese, edeme.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; îngrijorare, frământare, gândire excesivă, tendința de a avea grijă de ceilalți și de a se uita pe sine.&lt;br /&gt;În stare de echilibru, digestia este bună, mușchii sunt fermi, iar persoana gândește practic și se simte centrată.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>Yin al rinichilor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>Fază: Apă&lt;br /&gt;Control:&lt;br /&gt;- funcțiile urogenitale&lt;br /&gt;- oasele și țesutul nervos&lt;br /&gt;- reproducerea&lt;br /&gt;- meridianul stâng este legat mai mult de echilibrul hidric, cel drept mai mult de funcțiile hormonale&lt;br /&gt;- activitate maximă 17-19 h, activitate minimă 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; dureri în zona lombară și la genunchi, urinări frecvente, picioare reci, țiuit în urechi, oboseală timpurie, oase fragile.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; frică, nesiguranță, lipsa voinței, senzația de epuizare.&lt;br /&gt;În stare de echilibru, persoana are rezistență și voință, se simte în siguranță și păstrează o bună rezervă de energie.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>Yin al pericardului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- reglarea aparatului cardiovascular&lt;br /&gt;- procesele anabolice&lt;br /&gt;- starea vaselor&lt;br /&gt;- activitate maximă 19-21 h, activitate minimă 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; presiune în piept, bătăi neregulate ale inimii, tensiune arterială fluctuantă, palme fierbinți, circulație slabă.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; vulnerabilitate, închidere față de ceilalți, dificultatea de a avea încredere, reacții emoționale exagerate.&lt;br /&gt;În stare de echilibru, persoana își protejează inima fără a o închide și păstrează limite sănătoase în relații.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>Yang al intestinului subțire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- digestia în duoden și în intestinul subțire&lt;br /&gt;- absorbția apei&lt;br /&gt;- parte a sistemului nervos simpatic&lt;br /&gt;- activitate maximă 13-15 h, activitate minimă 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; dureri abdominale, absorbție slabă a hranei, tensiune în gât și umeri, acuze auditive.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; confuzie, dificultatea de a distinge esențialul de neesențial, nehotărâre.&lt;br /&gt;În stare de echilibru, persoana judecă limpede, sortează bine impresiile și ia din hrană și din experiență ceea ce este util.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>Yang al intestinului gros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>Fază: Metal&lt;br /&gt;Control:&lt;br /&gt;- eliminarea reziduurilor și a mucusului&lt;br /&gt;- un rol în activitatea aparatului urogenital&lt;br /&gt;- activitate maximă 5-7 h, activitate minimă 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; constipație sau diaree, balonare, erupții cutanate, dureri de dinți, dureri de umeri și brațe.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; atașamentul de lucruri, oameni și vechi obiceiuri, rigiditate, atitudine critică.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>Yang al vezicii biliare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>Fază: Lemn&lt;br /&gt;Control:&lt;br /&gt;- funcțiile vezicii biliare&lt;br /&gt;- o parte a creierului subcortical&lt;br /&gt;- activitate maximă 23-1 h, activitate minimă 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; dureri de cap la tâmple, gust amar în gură, digestie slabă a grăsimilor, rigiditatea șoldurilor și a flancurilor.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; nehotărâre, resentiment, lipsa curajului de a acționa.&lt;br /&gt;În stare de echilibru, persoana decide rapid și acționează cu curaj și discernământ.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>Yang al stomacului</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>Fază: Pământ&lt;br /&gt;Control:&lt;br /&gt;- funcțiile stomacului&lt;br /&gt;- metabolismul țesutului conjunctiv&lt;br /&gt;- activitate maximă 7-9 h, activitate minimă 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; arsuri gastrice, greață, eructații, apetit excesiv sau scăzut, dureri în abdomenul superior.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; îngrijorare, nervozitate, nemulțumire, nevoia de a căuta confort în mâncare.&lt;br /&gt;În stare de echilibru, digestia este regulată, iar persoana se simte hrănită și mulțumită.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>Yang al triplului încălzitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>Fază: Foc&lt;br /&gt;Control:&lt;br /&gt;- preluarea și distribuirea energiei&lt;br /&gt;- procesele catabolice&lt;br /&gt;- sistemul hormonal&lt;br /&gt;- activitate maximă 21-23 h, activitate minimă 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; reglarea perturbată a temperaturii corporale, edeme, fluctuații hormonale, imunitate slabă, acuze ale urechilor.&lt;br /&gt;În stare de echilibru, părțile superioară, mijlocie și inferioară ale corpului lucrează împreună, iar căldura și lichidele sunt distribuite uniform.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>Yang al vezicii urinare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>Fază: Apă&lt;br /&gt;Control:&lt;br /&gt;- lucrează împreună cu rinichii&lt;br /&gt;- activitate maximă între orele 15 și 17&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Dezechilibre fizice:&lt;/b&gt; urinări frecvente sau dureroase, dureri de spate de-a lungul coloanei, rigiditatea cefei, dureri de cap în zona occipitală.&lt;br /&gt;&lt;b&gt;Dezechilibre emoționale:&lt;/b&gt; neliniște, gelozie, păstrarea vechilor resentimente, teama de viitor.&lt;br /&gt;În stare de echilibru, persoana este relaxată, se adaptează la schimbări și păstrează un flux constant de energie pe parcursul zilei.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>Configurare pagină</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>Informații</translation>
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
        <translation>Dimensiunea paginii</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>Stânga</translation>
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
        <translation>Sus</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>Numere de pagină</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>Afișare numere de pagină</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>Poziție verticală</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>Poziție orizontală</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>Antet și subsol</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>Antet</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>Subsol</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>Gol</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 inchi)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 inchi</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>Selectați o imagine</translation>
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
        <translation>Degete</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afișare imagine originală</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetică a scanării</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(parametri)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(analiza energetică a scanării)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(degete)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Doșe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>Dinți</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>Eneagramă</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>Bifați cel puțin o opțiune</translation>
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
        <translation>Doșe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>Organe și sisteme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>Degete și sectoare</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>Produse recomandate</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>Listă goală</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>Program de actualizare</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nume fișier&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nume&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sex&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Data nașterii&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Creat&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modificat&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informații utilizator&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Adăugare notă&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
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
        <translation>Spațiu liber pe disc insuficient</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 necesită spațiu liber suplimentar. Eliberați spațiu pe disc ștergând fișierele vechi sau inutile.

Spațiu liber %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Fișiere Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>Export în CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>Tabelul nu a putut fi scris în fișierul ales.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Salvare ca PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Nu a putut fi pornit niciun browser web. Adresa este:</translation>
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
        <translation>Octeți</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Data modificării</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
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
        <translation>Eroare</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Renunțare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Abandonare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Ignorare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Restabilire valori implicite</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Legare pe latura lungă</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Legare pe latura scurtă</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagini</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Imprimare față-verso</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>Selectare...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>Mai multe...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>Dispozitiv conectat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>Dispozitiv deconectat</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>Se conectează la gazdă</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>Conexiune la distanță stabilită</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>Conexiune la distanță închisă</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>Eroare de conexiune: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>Citire octeți... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>Scriere octeți... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>Setare parametri de procesare a imaginii...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>Parametrii de procesare a imaginii au fost refuzați</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>Serverul releu pentru reglare nu poate fi accesat. Programul continuă să încerce, din ce în ce mai rar.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_ro.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_ro.html</translation>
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
        <translation>Lățimea imaginii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>Înălțimea imaginii</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>Păstrare proporții</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>Redimensionare imagine</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>S</translation>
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
        <translation>Serviciul este ocupat, încercați din nou peste câteva clipe.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>La fiecare secundă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>La fiecare 2 secunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>La fiecare 3 secunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>La fiecare 4 secunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>La fiecare 5 secunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>La fiecare 10 secunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>La fiecare 20 de secunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>La fiecare 30 de secunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>La fiecare 60 de secunde</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Nu se poate crea scanarea pe server, contactați administratorul.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>Acces refuzat.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Eroare de conectare la server.
Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>Început</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>Sfârșit</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>Imaginea degetului nu a putut fi salvată pe acest computer. Eliberați spațiu pe disc și scanați din nou degetul.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>Videoclipul acestei scanări nu a putut fi scris și nu este păstrat.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>Selectare dispozitiv</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>Selectați din listă:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>Tip dispozitiv</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>Nume dispozitiv</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>Dispozitiv selectat:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>Selectați un dispozitiv potrivit</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>Director nou</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>Introduceți numele directorului</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>Selectați un director valid</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>Temă</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>Luminoasă</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>Întunecată</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>Pictograme mari în bara de instrumente</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>Chakre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>Centri nervoși</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>Vizualizare color</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>Vizualizare simplă</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>Grafice</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Culori</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>Parametrii graficelor</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>Dimensiunea fontului</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>Gradație</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>Precizie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>Afișare secunde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>Afișare puncte</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>File principale</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>File de comparare</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>Culoarea etichetelor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>Culoarea selecției</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>Partajare imagine</translation>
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
        <translation>Introduceți adresa de e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>Introduceți adresa de e-mail a destinatarului.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>Adresă de e-mail nevalidă.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>Eroare la partajare.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>Mesaj trimis.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>Formular editor mic</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Aliniere la stânga</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Centrare</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Aliniere la dreapta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Culoarea fontului</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>Selectare font</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>Stil de viață</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>Listă goală</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>Superior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Inferior</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>Interval de date:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>Energie</translation>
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
        <translation>Scalare automată</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>Bioritmuri</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>Ciclu fizic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Ciclu emoțional</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Ciclu intelectual</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>Reglare dispozitiv</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Stare</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>Neîncărcat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Încărcat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>Se încarcă...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>Scanări offline</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Eroare de conectare la server. Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>Eroare la salvarea fișierului %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Ștergeți scanarea?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>Eroare la încărcarea fișierului %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Nume de utilizator sau parolă nevalide. Încercați din nou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>Parolă incorectă, încercați din nou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Datele scanării au fost greșite și nu pot fi calculate.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>Acces refuzat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>Verificați conexiunea la internet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>Imaginile din %1 nu au putut fi stocate pe acest computer. Eliberați spațiu pe disc și încercați din nou.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>Analiza energetică a scanării</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>Vertebre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>Scanare completă</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>Test de stres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>Un deget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Mediu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>Dinamică</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>Parametru</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>Export cadre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>Așteptați, se exportă cadrele</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>Selectați un director pentru salvarea videoclipului</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>Aceste videoclipuri nu au putut fi salvate în %1:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Eroare la exportul cadrelor pentru fișierul „%1”</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>Ștergeți fișierul?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Număr total de fișiere: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Spațiu liber: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>Ecran complet</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Fișiere %1 (*.vdf);;Toate fișierele (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>Vizualizare deget</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>Salvare ca imagine</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afișare imagine originală</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Paletă energetică</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Paletă de contrast</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Afișare sectoare</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Afișare contururi</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>Dimensiunea imaginii</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>Dimensiunile elipsei</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Raza cercului interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Arie</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>Arie (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; jouli</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Intensitate medie a luminiscenței</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Zgomot interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Zgomot interior, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Lungimea conturului interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Raza conturului interior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Lungimea conturului exterior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Raza conturului exterior</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Coeficient de entropie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Coeficient de formă</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>Parametrii spectrului</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>Intensitate maximă</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Intensitate minimă:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Intensitate medie:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Intensitate de vârf:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Lățimea spectrului:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Poziția histogramei</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intensitate:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>Număr de pixeli:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>ID cip</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>Nivel de negru</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>Amplificare</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>Energie de descărcare</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>Frecvență</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>Nivel de putere</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>Întârziere</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>Avans</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>Spectru</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>Izolinie</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>Informații despre dispozitiv</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>Toate sectoarele</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>Imagine întreagă</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>Salvare imagine deget</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>Fișiere PNG (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>Fișierul %1 nu a putut fi scris.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Arie&lt;/b&gt; - cantitatea de cuante de lumină generate de subiect, în unități de calculator (pixeli).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Arie (C)&lt;/b&gt; - raportul dintre aria luminiscenței sau a tesagramei și aria luminiscenței cilindrului de calibrare (pentru sector sau pentru imaginea întreagă).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Arie normalizată &lt;/b&gt;- raportul dintre aria tesagramei și aria ovalului interior.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensitate&lt;/b&gt; - energia medie a emisiei de lumină, în unități de calculator.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Zgomot interior&lt;/b&gt; - cantitatea de lumină din conturul interior al tesagramei – caracteristică a activității organismului.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energie&lt;/b&gt; - energia luminii în 10&lt;sup&gt;-2&lt;/sup&gt; jouli.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energie (C)&lt;/b&gt; - energia corectată în funcție de dimensiunea unghiulară a sectoarelor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (coeficient de entropie)&lt;/b&gt; - raportul dintre conturul exterior și conturul interior al tesagramei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC (coeficient de formă)&lt;/b&gt; - se calculează după formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, unde L este lungimea conturului exterior al tesagramei, iar S este aria tesagramei.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normele parametrilor calculați pentru sector sau pentru imaginea întreagă.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>Energie (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>Foarte scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Scăzut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>Optim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>Crescut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Ridicat</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>Vizualizare jurnale</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Tastați pentru a căuta...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>Căutare înainte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>Căutare înapoi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>Potrivire majuscule/minuscule</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>Cuvinte întregi</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>Ștergere totală</translation>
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
        <translation>Adăugare persoană</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>Sex</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>Data nașterii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>Adăugare notă</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>Editare persoană</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Ștergeți eticheta?</translation>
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
        <translation>jouli</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>Echilibru</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>Editare etichetă</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Introduceți numele</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Verificați poziția verticală a liniei albastre la următoarele degete: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>O parte din luminiscența degetului este tăiată! Mutați următoarele degete mai aproape de centrul cadrului imaginii: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>stânga și dreapta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>stânga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>dreapta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Verificați dacă ambele degete sunt poziționate corect: dimensiunile imaginilor sunt prea diferite.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>Verificați dacă degetele (%1 și %2) sunt apăsate cu aceeași forță și în poziția corectă: dimensiunile imaginilor sunt prea diferite.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor de la ambele mâini. Dimensiunea elipsei înscrise a degetului mare nu trebuie să fie mai mică decât a celorlalte degete.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor de la mâna stângă. Dimensiunea elipsei înscrise a degetului mare nu trebuie să fie mai mică decât a celorlalte degete.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor de la mâna dreaptă. Dimensiunea elipsei înscrise a degetului mare nu trebuie să fie mai mică decât a celorlalte degete.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor arătător, mijlociu și inelar de la ambele mâini. Dimensiunile elipselor înscrise trebuie să fie aproape egale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor arătător, mijlociu și inelar de la mâna stângă. Dimensiunile elipselor înscrise trebuie să fie aproape egale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor arătător, mijlociu și inelar de la mâna dreaptă. Dimensiunile elipselor înscrise trebuie să fie aproape egale.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor de la ambele mâini. Dimensiunea elipsei înscrise a degetului mic nu trebuie să fie mai mare decât a celorlalte degete.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor de la mâna stângă. Dimensiunea elipsei înscrise a degetului mic nu trebuie să fie mai mare decât a celorlalte degete.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Verificați apăsarea și poziționarea corectă pe electrod a degetelor de la mâna dreaptă. Dimensiunea elipsei înscrise a degetului mic nu trebuie să fie mai mare decât a celorlalte degete.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Caută în:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nume fișier:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fișiere de tipul:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvează</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Deschide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Directorul părinte</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Creează un director nou</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vizualizare listă</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vizualizare detaliată</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 există deja.
Doriți să îl înlocuiți?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Director nou</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Director nou</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Redenumește</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Șt&amp;erge</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afișează fișierele &amp;ascunse</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locuri recente</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Computerul meu</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Director</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fișier %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
</context>
</TS>
