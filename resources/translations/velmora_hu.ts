<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> óra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> perc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> másodperc</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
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
        <translation>Stressz</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>Bal oldali energiadominancia</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>Jobb oldali energiadominancia</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>Reziliencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>Energia B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>Energia J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>Formatényező B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>Formatényező J</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>Bal oldali diszbalanszos szervek száma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>Jobb oldali diszbalanszos szervek száma</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Szimpatikus/paraszimpatikus egyensúly</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Túlzott</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Közepes</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Átlagos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Csökkent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimális</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>A beállításokat nem sikerült beolvasni a(z) %1 fájlból. A program az alapértelmezett beállításokkal folytatja, és a fájlt változatlanul hagyja. A most végzett módosítások nem maradnak meg.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>A beállításokat nem sikerült menteni a(z) %1 fájlba. A most végzett módosítások a program bezárásakor elvesznek.</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>NN</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>Energianézet részletei</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Vigye az egeret az energianézet képei fölé egy szerv vagy rendszer kiválasztásához.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (szektor: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>Energia</translation>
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
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet megjelenítése</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>Előtte - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>Utána - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>Vigye az egeret egy csakra fölé a leírás megtekintéséhez</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(csakrák)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>Minden rendszer</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Intellektuális ciklus</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>Megjelenítés ettől</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>eddig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>Szkriptszerkesztő</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>Kimenet</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>Írjon be egy paramétert a kereséshez...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Futtatás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>Összes futtatása</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>Beszúrás</translation>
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
        <translation>A dokumentum módosult.
Menti a változtatásokat?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>Szkript megnyitása</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>Szkriptek (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Nem sikerült megnyitni: „%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Nem sikerült írni a(z) „%1” fájlba</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>Szkript mentése</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>A szkript %n másodperc futás után leállt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Nem kezelt kivétel a(z) %1. sorban: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 eredményei&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok kiszámításakor. Próbálja újra.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>A kalibrálás sikertelen. Ellenőrizze a kalibráló kábel csatlakozását, és próbálja újra. Ha a probléma továbbra is fennáll, forduljon a helyi képviselőhöz.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>A titánhenger helyzete nem megfelelő.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>Az eszköz nem kalibrálható.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>Az eszközemulátornak nincs szüksége kalibrálásra: nincs beállítható teljesítménye.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>Felvételi beállítások</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>Ellipszis helyzete</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>Ellipszis helyzetének visszaállítása</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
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
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>Képméret</translation>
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
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Formaegyüttható</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>Szám</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>Az elemzési terület sugara</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>Eszközparaméterek</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>Videó rögzítése</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>Az eszköz nincs csatlakoztatva</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>Kartonlista</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Keresés...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>Karton hozzáadása</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>Szűrés címke szerint</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>Nincs címke</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>Üres címke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Címkék szerkesztése...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Törli a(z) &lt;b&gt;%1&lt;/b&gt; felhasználót?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>Csakra száma</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>Csakra neve</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>Központ neve</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>Vetülete a fizikai szintre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>Kulcsszavak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>Elem</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>Szabályozott érzék</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>Pszichológiai vonatkozások</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>Fizikai vonatkozások</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>Funkcionális megnyilvánulások</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>A csakrával végzett munka hatása</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>Alternatív szín</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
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
        <translation>1. idegrendszeri központ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>vörös</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Föld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>a Föld energiája</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>A gerinc vége a végbélnyílás és a nemi szervek között, a gát területe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>életerő, erő, kitartás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>szaglás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>biztonság, óvatosság, türelem, éberség, önzés, önvédelem, küzdelem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>mellékvese, csontváz, gerincoszlop, gerincvelő, vese, végbél</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>szaporítószervek, medence területe, nemi szervek, potencia és a folyadékháztartás funkciói</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>mozgásfunkciók, állóképesség, fizikai erő, a hideggel és a fáradtsággal szembeni ellenálló képesség, a test saját súlyának érzékelése</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>erősödő immunitás, optimizmus, a stabilitás és a szilárd talaj érzése a láb alatt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Szvadhisthana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>2. idegrendszeri központ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>narancssárga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Víz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>az élet energiája</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm-rel a köldök alatt, a szeméremcsont magasságában</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>vonzerő, anyagi kreativitás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>ízlelés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>szenvedély, önértékelés, félelem, tekintély, agresszivitás, megvetés, egoizmus, takarékosság</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>emésztőrendszer, belek, húgyivarszervek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>mellékvese, csontok, fogak, körmök. A vért, a veséket és a húgyhólyagot is szabályozza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>emésztés és felszívódás, só- és vízháztartás, szaporodási funkciók, érzékiség</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>javuló emésztés, vitalitás, életöröm, kiegyensúlyozott érzelmi állapot</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>3. idegrendszeri központ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Tűz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>erkölcs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm-rel a köldök felett, napfonat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>akarat, kitartás, erő, elszántság</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>látás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>önkifejezés, önérvényesítés, bátorság, érzelmesség, lelkesedés, ravaszság, félelem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>gyomor, hasnyálmirigy, kiválasztó mirigyek, máj, napfonat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>hasnyálmirigy, máj, emésztőrendszer, lép, epehólyag és a derék</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>anyagcsere, emésztés, a testhőmérséklet szabályozása, fizikai aktivitás és munkaképesség</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>önbizalom, céltudatosság, kiegyensúlyozott hangulat, egyenletes anyagcsere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>4. idegrendszeri központ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Levegő</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>szeretet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>a mellkas közepe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>szeretet, kedvesség, együttérzés, harmónia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>tapintószervek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>kötelesség, felelősség, empátia, felebaráti szeretet, határozatlanság</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>szív- és érrendszer, vérkeringés, tüdő, pajzsmirigy, emlőmirigyek</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>vérkeringés, szívritmus, a légzés mélysége, a vérnyomás szabályozása</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>nyugalom, nyitottság mások felé, harmonikus szívritmus, könnyebb légzés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Visuddha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>5. idegrendszeri központ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>égszínkék</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>Éter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>kreativitás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>a nyak töve, csecsemőmirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>kreativitás, harmónia, higgadtság, önmegvalósítás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>hallás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>érzelem, ihlet, alkotás, társaságkedvelés, érzelmi-szellemi aktivitás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>gerincvelő, torok, nyak, nyelőcső, szív, tüdő</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>pajzsmirigy, nyak, torok, hang, légutak, felső tüdő, hangulat és energia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>légzés, nyelés, beszéd és hang, a pajzsmirigy hormonjai</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>világos és magabiztos beszéd, könnyed önkifejezés, kiegyensúlyozottabb anyagcsere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Adzsna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>6. idegrendszeri központ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>Fény</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>elme, intuíció</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>az agy közepe, tobozmirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>bölcsesség, akarat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>intuíció</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>értelem, akarat, intellektus, logika, empátia, ihlet, irányultság, elemzés, képzelet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>agy, agyalapi mirigy, hipotalamusz, fej, idegrendszer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>agyalapi mirigy és tobozmirigy, endokrin rendszer, bal agyfélteke, orr, szemek, orrmelléküregek, idegrendszer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>koncentráció, memória, az alvás ritmusa, az érzékek összehangolása</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>tiszta gondolkodás, jobb memória, pihentető alvás, erősebb intuíció</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Szahaszrara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>7. idegrendszeri központ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>ibolya</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>akarat, tudat, kreativitás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>a fejtető, vertex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>kozmikus érzékelés, tudatfelettiség, egység</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>kollektív elme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualitás, bölcsesség, megvilágosodás, önmegvalósítás, önzetlenség, integritás</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>agy, tobozmirigy, bőr, szaporodás, hormonháztartás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hipotalamusz, nagyagy, jobb agyfélteke, agyalapi mirigy, központi idegrendszer, tudatalatti működés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>az ideg- és hormonrendszer szabályozása, az alvás és ébrenlét ritmusa, általános vitalitás</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>belső béke, céltudatosság, kiegyensúlyozott hormonháztartás, mélyebb pihenés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - túlélés, biztonság és a test vitalitása. Szélsőséges introverzió: szorongás, bizalmatlanság, a változástól való félelem, befelé fordulás. Szélsőséges extraverzió: kapzsiság, agresszió, makacsság, a birtoklás és uralom iránti vágy.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - élvezet, szexualitás és életöröm. Szélsőséges introverzió: bűntudat, elfojtott vágyak, érzelmi hidegség. Szélsőséges extraverzió: az élvezettől való függés, féltékenység, mások manipulálása.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - akarat, erő és önbecsülés. Szélsőséges introverzió: kétely önmagában, határozatlanság, a kudarctól való félelem. Szélsőséges extraverzió: irányítási kényszer, düh, becsvágy bármi áron.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - szeretet, együttérzés és a másokhoz fűződő kapcsolatok. Szélsőséges introverzió: magány, neheztelés, a közelségtől való félelem. Szélsőséges extraverzió: önfeláldozás, birtokló szeretet, mások elismerésétől való függés.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - kommunikáció, önkifejezés és kreativitás. Szélsőséges introverzió: félénkség, nehézség a megszólalásban, kimondatlan érzések. Szélsőséges extraverzió: bőbeszédűség, arrogancia, a meghallgatásra való képtelenség.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - intellektus, intuíció és belátás. Szélsőséges introverzió: zavarodottság, álmodozás, menekülés a valóságból. Szélsőséges extraverzió: dogmatizmus, rideg racionalitás, mások nézeteivel szembeni türelmetlenség.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - spiritualitás, az élet értelme és egység a világgal. Szélsőséges introverzió: apátia, az üresség érzése, az értelem elvesztése. Szélsőséges extraverzió: fanatizmus, elszakadás a mindennapi élettől, a kiválasztottság érzése.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>A vegetatív idegrendszer központjai</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>Szabályozott szervek és rendszerek:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>A csakrák pszichoszomatikus értelmezése</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>A csakranézet a test energiaközpontjait mutatja. Egy központ mérete a hozzá tartozó szektorok energiaszintje; egyensúlya a bal és jobb oldali szektorai energiájának különbsége.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>A csakraszektorok az ájurvédikus orvoslás hagyományát követik, és eltérnek az ujjképek szektoraitól.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>A grafikonon a szürke vagy zöld sáv az optimális értékeket, a sárga sáv a figyelmet érdemlő értékeket, a piros sáv az optimumtól távol eső értékeket tartalmazza.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>A képernyő bal oldala a társas életet és az extroverziót, a jobb oldala a magánéletet és az introverziót jelképezi.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>Zene mentése</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>A zenét nem sikerült kiírni a(z) %1 fájlba.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>A zenét nem sikerült elkészíteni, mert a(z) %1 hangminta nem olvasható.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>A zenét nem sikerült elkészíteni, mert a zeneszám túl hosszú.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>A zenét nem sikerült elkészíteni.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>Aszimmetria</translation>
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
        <translation>Összehangoltság</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>Átlagos energia</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>Idegközpont adatai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>Csakra adatai</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>Extrovertált</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>Társasági élet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>Mások felé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>Munka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>Introvertált</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>Belső érzelmek</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>Önmaga felé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>Otthon</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Űrlap</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>Eltávolítja az összehasonlításból?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>Görbék</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>Felhő</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Nagyon alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Alacsony&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimális&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Magas&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Nagyon magas&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>Grafikonok</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Egyensúly</translation>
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
        <translation>Dósák</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>Bal oldali energia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>Elülső energia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>Jobb oldali energia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>Csakrák összehangoltsága</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>Közép</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>Idegközpontok összehangoltsága</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>Betöltés... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>%1 összehasonlítása - görbék</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>%1 összehasonlítása - diagramok</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>%1 összehasonlítása - felhő</translation>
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
        <translation>%1 összehasonlítása</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>%1 összehasonlítása - statisztika</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>Energiamező összehasonlítása</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>Diagram összehasonlítása</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>%1 egyensúlya</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>Mezők összehasonlítása</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>Paraméterek összehasonlítása</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>Jelentés készítése...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>Nyomtatási kép</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Elöl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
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
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Szerv</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>Szektor</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <location filename="../../cards/datecombowidget.cpp" line="+38"/>
        <source>DD</source>
        <translation>NN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>HH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY</source>
        <translation>ÉÉÉÉ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>Dátumszűrő</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>Eszközkonfiguráció</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>Szűretlen kép</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>Képközéppont megjelenítése</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>Képközéppont (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>Képméret</translation>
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
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>Formaegyüttható</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Felső szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Alsó szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Bal szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Jobb szektor energiája, 10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>Felső/alsó különbség, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>Bal/jobb különbség, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>Szűrt spektrum megjelenítése</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>Izovonal</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>Minőségellenőrzés</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>Belső ellipszis</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>Töltésvezérlés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>Beküldés az adatbázisba</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>Csatlakozás... Kérem, várjon.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>Eszközadatok</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>Zajszűrő</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>Szint</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>Kép lekérése</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>Paraméterek beolvasása</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>Sorozatmérés</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>Képek száma</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> mp</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>Eszközparaméterek</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>Az eszköz nincs csatlakoztatva</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>Folyamatban...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vegye ki a fém hengerbetétet, szellőztesse ki az üvegelektród körüli teret, majd tegye vissza a fém hengerbetétet.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>A következő ciklus %n másodperc múlva indul</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>Megfelelt</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>Hibás belső sugár: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>Hibás energiaegyensúly a kép felső és alsó része között: %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>Hibás energiaegyensúly a kép bal és jobb része között: %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>Új érték beállítva: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>A paraméterek nem léteznek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>Már szerepel az adatbázisban</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>Ismeretlen eszköztípus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>A minőségellenőrzés sikeres.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>Állítsa le a minőségellenőrzést.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>Eszközadatok</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>Eszközadatok betöltése...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>Hiba az adatok betöltésekor</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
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
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>Üzembe helyezés dátuma</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>Utolsó felvétel dátuma</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>Utolsó kalibrálás dátuma</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>Mérések összesen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>Felvételek összesen</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>Változtatások alkalmazása</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>Az eszköz nem erősítette meg a paramétereket.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>Előbeállítások</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>Már létezik ilyen nevű előbeállítás.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>Törli az előbeállítást?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>Felhasználói</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Felszálló vastagbél</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Leszálló vastagbél</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Állkapocs, fogak bal oldal</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Állkapocs, fogak jobb oldal</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Végbél, prosztata</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>A szív jobb oldala</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Keresztcsont, prosztata</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Szigmabél</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Gerinc - nyaki szakasz</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc - ágyéki szakasz</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Gerinc - háti szakasz</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Pajzsmirigy, torok, gége, légcső</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Harántvastagbél</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Húgyivarrendszer</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>Címkék megjelenítése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>Cím megjelenítése</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>Bal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Jobb</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>Kapcsolódó elemek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>Irányítja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>Kapcsolódó szervek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>Az egyensúlyzavar jellemzői lehetnek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>Az egyensúly helyreállításához az ájurvéda ezt ajánlja</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <location filename="../../interpretation/doshainformation.cpp" line="+23"/>
        <source>Vata</source>
        <translation>Váta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>levegő és éter (tér)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>mozgás, beleértve a légzést, a keringést és az idegimpulzusokat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>vastagbél, agy, comb, csontok, vese, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>szorongás, álmatlanság, száraz bőr és emésztési panaszok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>meleg és tápláló ételek, rendszeres napirend, valamint a földelést és ellazulást segítő gyakorlatok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>tűz és víz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>emésztés, anyagcsere és energiatermelés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>vékonybél, máj, lép, epehólyag, vese, szív, hasnyálmirigy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>ingerlékenység, gyulladás, savasság és bőrpanaszok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>hűsítő és nyugtató ételek, tudatos jelenlét, valamint a nyugodt, kiegyensúlyozott állapotot segítő tevékenységek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>föld és víz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>a test szerkezete és síkosítása</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>gyomor, tüdő, szívburok, hármas melegítő, húgyhólyag, hasnyálmirigy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>levertség, súlygyarapodás, pangás és légúti panaszok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>meleg és könnyű ételek, rendszeres testmozgás, valamint az élénkítést és melegítést segítő tevékenységek</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>Az ájurvéda, India hagyományos orvoslása, három dósát ír le: a vátát, a pittát és a kaphát, az öt elemből álló erőket, amelyek a test és az elme folyamatait irányítják. Minden ember egyéni alkattal születik, a három dósa olyan kombinációjával, amelyben általában egy vagy kettő túlsúlyban van. Amíg a dósák ennek az alkatnak megfelelő arányban maradnak, az ember egészséges; ha valamelyikük túl erőssé vagy túl gyengévé válik, az egyensúly felbomlik, és az ilyen egyensúlyzavart az egészségügyi problémák egyik okának tekintik.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>Energiaeltérés</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>Dósa adatai</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>Hiba a(z) „%1” mentési fájl megnyitásakor: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>A mentési fájl nincs megnyitva.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>Hiba a(z) „%1” mentési fájl írásakor: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>Dokumentum szerkesztése</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>Sorkizárás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>Kép beszúrása</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>Dokumentum nyomtatása</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>A dokumentum nem írható ide: %1; semmi sincs megosztva.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>A dokumentum módosult.
Menti a változtatásokat?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>Ujjkép szerkesztése</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>Ecsetméret</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>Ellipszis szerkesztése</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>Ellipszis visszaállítása</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>Kitöltőszín</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>Offline mérés szerkesztése</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>Változtatások mentése</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>Szerv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Nagyon magas</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>jobb</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>energia</translation>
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
        <translation>Szín</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>Összehangoltság</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS bal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS jobb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Normál</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Magas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>Energiaszint: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>Életmódbeli következtetések és ajánlások&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;a Velmora életmódcsapatától, táplálkozási és wellness-tanácsadóink ajánlásai alapján&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Életének következő területein van szükség korrekcióra:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Az életmódja ideális! Hogyan sikerült?! Ossza meg a titkait másokkal is.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Az életmódja szinte ideális. Nagyon le vagyunk nyűgözve!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Az életmódja normális, de van még hová fejlődni. Még jobban is csinálhatja.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Az életmódja átlagos, de jobban is csinálhatja!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>Az életmódbeli ajánlásokat a Velmora életmódcsapata készítette okleveles táplálkozási és wellness-tanácsadókkal. Személyes tervért és további ajánlásokért forduljon ahhoz a szakemberhez, aki a mérést végezte.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Ujjak</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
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
        <translation>Mentés képként</translation>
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
        <translation>Információ</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>Összes kép mentése</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>Kiegyensúlyozott nézet megjelenítése</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>Jin–jang egyensúly</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>Bal oldal</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>Jobb oldal</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>Meridián</translation>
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
&lt;td&gt;Alacsony&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Csökkent&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Optimális&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Emelkedett&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Magas&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>Optimális területdiagram megjelenítése</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>Optimális energiadiagram megjelenítése</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>Területdiagram megjelenítése</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>Szervek energiája</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>Termékek</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>Vigye fölé az egeret a leírás megtekintéséhez</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Az egyéni zene használatához Sonquil szükséges (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>Hogyan értelmezzük?</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>Energiatartalék</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>A letöltés sikertelen: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>Fog</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>Szervek</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>Meridiánok</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Itt az egyes ujjak tényleges szektorfelosztását láthatja: kattintson bármelyik ujjra, és megjelenik egy felugró ablak.&lt;br&gt;&lt;br&gt;Kattintson a paletta gombra (a felugró ablak bal felső sarkában) a nyers kép szürkeárnyalatos megtekintéséhez.&lt;br&gt;Ez a mód 256 fokozatot használ, így a vizuális elemzéshez sokkal informatívabb, mint a mindössze 10 fokozatú színes mód.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>Ezt a lapot a fény vizuális értékelésére kell használni a rendellenes kisugárzások megtalálása érdekében.&lt;br&gt;A testmodell körüli fény nem aura: az ujjképek szektorainak vetülete.&lt;br&gt;Színei mesterségesek; a valódi fény szürkeárnyalatos, a nyers képek az „Ujjak” lapon szürkeárnyalatos módban tekinthetők meg.&lt;br&gt;Ezek a képek a fény szerkezeti elemzését és a „Types of Photra/Lumex images” kézikönyvvel való összevetését szolgálják; a kézikönyv a helyi Velmora-forgalmazótól kérhető.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>A „Jin-jang” program a hagyományos kínai orvoslás (TCM) 12 energiameridiánjáról szól.&lt;br&gt;&lt;br&gt;A TCM-ben hat meridián pontjai a kézen, hat a lábon találhatók, míg a Velmora szektordiagramja a Su-Jok rendszert követi. Ez a nézet összeköti a két rendszert, és a TCM meridiánjait a Su-Jok pontokon keresztül elemzi.&lt;br&gt;&lt;br&gt;Azok a meridiánok, amelyeknek csak egy szektoruk van a kézen, nem kapnak egyensúlyértéket.&lt;br&gt;&lt;br&gt;A két megjelenített érték a meridián energiája (szektorai átlagos energiája) és egyensúlya (a bal és jobb oldali szektorai közötti különbség %-ban).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>A &lt;b&gt;stresszindex&lt;/b&gt; Velmora-paraméterek egy csoportjából számítható, és a fiziológiai stressz szintjét jellemzi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>Nyugodt [0,0 &amp;gt; 2,0]: a szervezet ellazult, nyugalmi állapotban van.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>Optimális [2,0 &amp;gt; 3,0]: normál aktivitási szint.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>Emelkedett [3,0 &amp;gt; 4,0]: a szervezet megbirkózik a megnövekedett terheléssel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>Magas [4,0 &amp;gt; 6,0]: erős terhelés; pihenés javasolt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>Nagyon magas [6,0 &amp;gt; 8,0]: a tartalékok fogyóban vannak.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>Túlzott [8,0 &amp;gt; 10,0]: kimerültség; a terhelést csökkenteni kell.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>Az &lt;b&gt;energia&lt;/b&gt; az elektromágneses mezőben lévő fotonenergia, és a szervezet általános energiáját jellemzi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>Alacsony [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>Csökkent [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>Optimális [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>Emelkedett [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>Magas [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>A szimpatikus és paraszimpatikus rendszer &lt;b&gt;egyensúlya&lt;/b&gt;, ×10⁻² joule-ban:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>Optimális [0 - 1,5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>Közepes [1,5 - 2,3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>Magas [&amp;gt; 2,3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;Reziliencia&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>Optimális [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>Alacsony [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>Az &lt;b&gt;energiatartalék&lt;/b&gt; a területdiagramot hasonlítja össze az energiadiagrammal:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] alacsony</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] csökkent</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] átlagos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] normál</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] magas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>Az egyes szervek és rendszerek értéke a fény Terület paraméterén alapul: a kalibráló henger és az ujj fényének aránya.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>A bal és jobb oldali diagram közötti különbség jelentése:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>alkalmazkodás a stresszhez;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>gyógyulás vagy egy betegség kezdete;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>problémák tudatos szinten, a jobb oldali diagramon több problémás szektorral;</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>problémák tudatalatti szinten, a bal oldali diagramon több problémás szektorral.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>A &lt;b&gt;HS&lt;/b&gt; (integrált terület) a diagram átlaga, és a szervezet alkalmazkodási szintjét mutatja:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>Nagyon alacsony [-2,0&amp;gt;-3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>kimerültség; az alkalmazkodási tartalékok elfogytak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>Alacsony [-0,6&amp;gt;-2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>csökkent alkalmazkodás; fáradtság</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>Normál [-0,6&amp;gt;1,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>jó alkalmazkodási szint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>Magas [1,0&amp;lt;2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>feszültség; a szervezet emelt szinten működik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>Nagyon magas [2,0&amp;lt;3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>erős feszültség; izgalmi állapot</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>Az egyes szervek és rendszerek értéke az Energia paraméteren alapul (Terület * Intenzitás * Korrekciós együttható).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>Az értékek megegyeznek az „Egyensúly” és a „Szervek energiája” lap értékeivel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>A bal és jobb oldali diagram ugyanúgy vethető össze, mint a „Területdiagram” lapon:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>Jegyezze meg a legmagasabb és a legalacsonyabb értékű szerveket: érdemes megnézni őket a többi lapon is.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>A mérések Összehasonlítás módban való összevetése megmutatja a leginkább megváltozott szektorokat.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>A „Területdiagram megjelenítése” gomb a két diagramot egymásra helyezi, így kiemelkednek a legnagyobb és a legkisebb vagy negatív különbségek.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>Az energiatartalék %-ban kísérleti érték, normái még nincsenek.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>Azon szervek és rendszerek listája, amelyeknek mindkét kézen vannak szektoraik.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>A halvány oszlopok 20% alatti (normál) egyensúlyzavart, a kiemelt oszlopok a két kéz közötti 20%-nál nagyobb egyensúlyzavart jelentenek.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>Az átmeneti egyensúlyzavar normális alkalmazkodás: csak a több mérésen át ismétlődő egyensúlyzavarok számítanak, a 40% feletti viszont egyszeri előfordulás esetén is.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>A tényleges értékek a „Szervek energiája” lapon láthatók.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Legfeljebb a 3 leginkább kiegyensúlyozatlan szervre összpontosítson.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>A szervek és rendszerek teljes listája a hozzájuk tartozó energia- és egyensúlyszintekkel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>Az értékek megegyeznek az „Egyensúly” lap és az „Energiatartalék” diagramok értékeivel, rendszerenkénti átlagokkal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>Az oldal a figyelembe vett fényszektorok vizuális elemzését is lehetővé teszi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>A bal oldali négyzet az energiaértéket, a jobb oldali négyzet az egyensúlyértéket mutatja; a tényleges értékek a név után zárójelben, ebben a sorrendben szerepelnek.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>Azoknak az emésztőszerveknek, amelyeknek csak az egyik kézen van szektoruk, nincs egyensúlyértékük.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>Ez a grafikon a születési dátumtól függ, mivel mindhárom bioritmus – a fizikai, az érzelmi és az intellektuális – ebből a dátumból számítható.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>Ha a kartonon nincs születési dátum, a Bioritmusok lap nem jelenik meg.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>Minden ciklusnak saját hossza van; az előrejelzés hónapjait a diagram fölött választhatja ki.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>Azok a napok, amikor mindhárom ciklus mélyponton van, nehezek lehetnek: ilyenkor a személynek óvatosnak kell lennie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>A szájüregi egészség és a test többi része közötti kapcsolatot gyakran fog–szerv vagy meridiántáblázattal szemléltetik.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>Minden fog a meridiánokon és az idegrendszeren keresztül kapcsolódik szervekhez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>Az ilyen táblázatok nem diagnosztikai eszközök, de egy szerv fertőzése vagy egyensúlyzavara megmutatkozhat a hozzá tartozó fogon.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>Minden fog energetikailag kapcsolódik egy szervhez vagy rendszerhez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>A táblázat tanulmányozása segít megérteni ezeket az összefüggéseket.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>A TCM és egyes modern integratív orvoslási irányzatok szerint a csigolyák, az idegek és az akupunktúrás pontok/meridiánok összefüggenek egymással.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>Akupunktúrás pontok és csigolyák (neurológiai és szegmentális elmélet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>Minden gerincszegmens meghatározott szerveket és szöveteket lát el idegekkel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>A gerinc menti pontok a szegmensükhöz tartozó szervek állapotát tükrözik.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>Minden csigolya akupunktúrás pontokhoz és szervekhez kapcsolódik. Ez a lap a Velmora által mért szervenergiákat a csigolyákhoz rendeli.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>Az energianormák ugyanazok, mint a többi lapon.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>A Lumex technológia több mint 30 éves kutatása és alkalmazása megmutatta, hogy az emberek túlnyomó többségénél a szervek és rendszerek energiaállapotában hasonló eltérések jelentkeznek, amelyek közvetlenül összefüggenek az életmódjukkal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>Az élet hat kulcsterületét elemezzük: táplálkozás, alvásrend, hormonális (szexuális) aktivitás, környezet, fizikai aktivitás (dan tien állapot) és pszichológia/tudatállapot. Mindegyik szervekhez, rendszerekhez és integrált paraméterekhez kapcsolódik.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>Kattintson egy területre a leírás megtekintéséhez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Az alábbi táblázat az élet egyes területeinek normáit mutatja:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Személyiség-enneagram a Velmorában</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>Az enneagram olyan személyiségtipológiai rendszer, amely az emberi személyiséget kilenc különböző típusba sorolja, mindegyiknek megvannak a saját alapvető motivációi, félelmei, vágyai és viselkedési mintái.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>A szó a görög „ennea” (kilenc) és „gramma” (rajzolt ábra) szavakból ered.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>A kilenc típus az intelligencia három központját alkotja:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>szívtípusok: 2, 3, 4;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>fejtípusok: 5, 6, 7;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>testtípusok: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>Az elemzés az 1–7. típusra összpontosít.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>Energiamező mentése</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(energiamező)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(területdiagram)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(energiadiagram)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(%1 egyensúlya)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(bioritmusok)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(szervek energiája)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(jin-jang)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>Válasszon mappát a képek mentéséhez</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(szervek egyensúlya)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>A következő fájlok nem írhatók:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(termékek)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>Jelentés készítése...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>A zene mentve ide: %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(Következtetések)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>Zene mentése</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(zene)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3-fájlok (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>Zene készítése ennek a központnak az összehangoltsága alapján</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Zene készítése ennek a csakrának az összehangoltsága alapján</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>A zene nem készíthető el: hiányzik a(z) %1 hangminta.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>A képek a következő mappába kerültek: %1</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>Reformer</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>Segítő</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>Teljesítő</translation>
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
        <translation>Kutató</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>Lelkes</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>Béketeremtő</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;1. típus: Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;A típus a stabilitás és a földeltség energiájához kapcsolódik: a szilárd talaj adja a Reformernek azt a nyugalmat, amelyből a rendre, az igazságosságra és a fejlődésre törekedhet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;2. típus: Segítő&lt;/b&gt;&lt;br&gt;&lt;br&gt;A típus a szívközponthoz kapcsolódik: ennek energiája táplálja azt a melegséget, gondoskodást és nagylelkűséget, amellyel a Segítő más emberek felé fordul.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;3. típus: Teljesítő&lt;/b&gt;&lt;br&gt;&lt;br&gt;A típus a személyes erő központjához kapcsolódik: akarat, céltudatosság és a céljai elérésére, valamint az ezért járó elismerésre irányuló törekvés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;4. típus: Individualista&lt;/b&gt;&lt;br&gt;&lt;br&gt;A típus az önkifejezés központjához kapcsolódik: az igény, hogy megtalálja a saját hangját, és megmutassa érzéseit és egyediségét.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;5. típus: Kutató&lt;/b&gt;&lt;br&gt;&lt;br&gt;A típus a belátás központjához kapcsolódik: megfigyelés, megértés és a világ működését megmagyarázó tudás keresése.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;6. típus: Lelkes&lt;/b&gt;&lt;br&gt;&lt;br&gt;A típus az élvezet és a kreativitás energiájához kapcsolódik: kíváncsiság, életöröm és a vágy új dolgok és élmények kipróbálására.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;7. típus: Béketeremtő&lt;/b&gt;&lt;br&gt;&lt;br&gt;A típus az egység és a lelki béke központjához kapcsolódik: elfogadás, harmónia és a vágy, hogy embereket és nézeteket kibékítsen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>Kiegyensúlyozatlan állapotban a Reformer merevvé válik, kritikus önmagával és másokkal szemben, elfojtja a haragját, aggódik a hibák miatt, és nehezen tud ellazulni.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>Kiegyensúlyozatlan állapotban a Segítő azért ad, hogy szükség legyen rá, elhanyagolja saját igényeit, úgy érzi, nem becsülik meg, és birtoklóvá vagy tolakodóvá válhat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>Kiegyensúlyozatlan állapotban a Teljesítő a sikernek és a másoknak mutatott képnek él, túlhajszolja magát, elveszíti a kapcsolatot az érzéseivel, és fél a kudarctól.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>Kiegyensúlyozatlan állapotban az Individualista hangulataiba és melankóliájába húzódik, félreértettnek érzi magát, irigyli másokat, és azon rágódik, ami hiányzik.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>Kiegyensúlyozatlan állapotban a Kutató elszigetelődik, gondolataiba húzódik, visszatartja idejét, energiáját és érzéseit, és kerüli a cselekvést.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>Kiegyensúlyozatlan állapotban a Lelkes szétforgácsolja energiáját, egyik élvezettől a másikig rohan, kerüli a fájdalmat és az elköteleződést, és befejezetlenül hagyja a dolgokat.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>Kiegyensúlyozatlan állapotban a Béketeremtő minden konfliktust kerül, lemond saját vágyairól, passzívvá és makaccsá válik, és halogatja a fontos dolgokat.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>Kiegyensúlyozott állapotban a Reformer elvhű, mégis toleráns, bölcs és türelmes, és nyugodt meggyőződéssel jobbítja a világot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>Kiegyensúlyozott állapotban a Segítő önzetlenül szeret, törődik magával és másokkal is, és viszonzás elvárása nélkül segít.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>Kiegyensúlyozott állapotban a Teljesítő hiteles és hatékony, méltó célokat tűz ki, és példájával másokat is inspirál.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>Kiegyensúlyozott állapotban az Individualista kreatív és őszinte, elfogadja önmagát, és érzéseit értékes dolgokká formálja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>Kiegyensúlyozott állapotban a Kutató éleslátó és világos gondolkodású, megosztja tudását, és magabiztosan vesz részt az életben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>Kiegyensúlyozott állapotban a Lelkes vidám és hálás, összpontosít, és mély elégedettséget talál abban, amit csinál.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>Kiegyensúlyozott állapotban a Béketeremtő nyugodt és jelen van, kiáll önmagáért, és könnyedén hozza össze az embereket.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>Eltérés</translation>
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
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>Legutóbbi mérések</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>Küldés...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>Küldés felhasználónak</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>Szűrés dátum szerint</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>Szűrés típus szerint</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>Kivágás másik kartonba való beillesztéshez</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Mérés beillesztése</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>Írjon be keresendő szöveget...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>Változtatások mentése</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>Írja be a szöveget...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>Nincs címke</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>Üres címke</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Címkék szerkesztése...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Adja meg annak a(z) %1-felhasználónak a BEJELENTKEZÉSI NEVÉT, akinek a mérést küldeni szeretné.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>Hiba a mérés küldésekor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> Érvénytelen bejelentkezési név.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> A mérést már elküldték.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>A mérés elküldve.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>A letöltés sikertelen: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>nem érvényes mérésfájl</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>Hiba a mérésfájl betöltésekor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>Energiamérések</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>Feladó felhasználó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Létrehozva (időtartam)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>Fogadott mérések</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>Előtte-utána</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>Meditációs mérés</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>Érvénytelen visszatérési érték.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>Exportálási beállítások</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>Szektorok</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>Válasszon ki legalább egy paramétert és szektort</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>Képek betöltése...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>Kép átméretezése...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>Kép másolása a vágólapra</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>Válasszon képet</translation>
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
        <translation>Hírek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>Összes olvasottnak jelölése</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Jobb fül, orr, arcüreg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>Állkapocs, fogak jobb oldal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Pajzsmirigy, torok, gége, légcső</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>Állkapocs, fogak bal oldal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Bal fül, orr, arcüreg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>Gerinc - nyaki szakasz</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>Gerinc - háti szakasz</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc - ágyéki szakasz</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>Keresztcsont, prosztata</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Farkcsont, kismedencei zóna, prosztata</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farkcsont, kismedencei zóna</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>Felszálló vastagbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>Harántvastagbél</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>Mellkasi zóna, légzőrendszer</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>Mellékvese</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>Húgyivarrendszer</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>Leszálló vastagbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>Szigmabél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>Végbél, prosztata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>A szív bal oldala</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>A szív jobb oldala</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>Ujjkép eltávolítása</translation>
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
        <translation>Szektor</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>Ujj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Terület (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Belső terület</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Belső zaj (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>Normalizált terület</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Külső kontúr területe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>Zajszint</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>Kezdőszög</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>Végszög</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Terület (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Belső terület</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Belső zaj (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>Normalizált terület</translation>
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
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Külső kontúr területe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>Kontúr kezdőindexe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>Kontúr végindexe</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>Jobb hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>Jobb mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>Jobb középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>Jobb gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>Jobb kisujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>Bal hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>Bal mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>Bal középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>Bal gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>Bal kisujj</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>jobb hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>jobb mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>jobb középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>jobb gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>jobb kisujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>bal hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>bal mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>bal középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>bal gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>bal kisujj</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>Jobb hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>Jobb mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>Jobb középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>Jobb gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>Jobb kisujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>Bal hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>Bal mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>Bal középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>Bal gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>Bal kisujj</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>jobb hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>jobb mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>jobb középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>jobb gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>jobb kisujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>bal hüvelykujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>bal mutatóujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>bal középső ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>bal gyűrűsujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>bal kisujj</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>A Velmoráról</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>Energiamező</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>Területdiagram</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>Energiadiagram</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>Energiaegyensúly</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>leírás</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>Jin-jang meridiánok</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>A szervek és rendszerek funkcionális állapota</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>Jelentés beállításai</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>Képpontok száma</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>Intenzitás</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>Szög (fok)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>Távolság</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>Belső kontúr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>Külső kontúr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>Fényszélesség</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>Érvénytelen visszatérési érték</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>Kérem, várjon...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <location filename="../../cloud/items/labeljsonmodel.cpp" line="+9"/>
        <source>id</source>
        <translation>azonosító</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>Címkék [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>Címkék hozzáadása</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>Ugrás</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>Címkék időköze</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> perc</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>Utótag</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>Magyar</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>Jelmagyarázat</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>Fizikai aktivitás</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>Táplálkozás</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>Pszichológia</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>Napirend</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>Hormonális aktivitás</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>Fizikai (dan tien)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>Alvásrend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>Hormonok</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>A fizikai aktivitás területe a derék, a medencezóna és az alsó dan tien állapotát tükrözi; ez az a központ, amelyből a test erejét és állóképességét meríti. A hosszú ülés, a kevés gyaloglás és a rendszeres testmozgás hiánya gyengíti ezt a zónát és a rajta átáramló energiát.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>A táplálkozás területe az étkezések minőségét, mennyiségét és időzítését tükrözi. A feldolgozott élelmiszerek, a sietős vagy késő esti evés, a rendszertelen étkezés és a túlevés megterheli az emésztőszerveket, és elveszi azt az energiát, amelyet az ételnek adnia kellene.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>A környezet területe a környezet szervezetre gyakorolt hatását tükrözi. Az áporodott beltéri levegő, a por, a kevés természetes fény és az eszközök és hálózatok elektromágneses mezőinek állandó hatása a modern élet szokásos zavaró tényezői.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>A pszichológia területe az érzelmi terhelést tükrözi. A munkahelyi és otthoni stressz, a modern élet tempója és az információáradat feszültségben tartja az idegrendszert, és kevés teret hagy a pihenésnek és a regenerálódásnak.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>A napirend területe az alvás és a pihenés minőségét tükrözi. Az esti mesterséges fény, a telefon- és számítógép-képernyők lefekvés előtt és a rendszertelen napi ritmus zavarja az elalvást és az alvás mélységét.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>A hormonális aktivitás területe a növekedést, az anyagcserét, a hangulatot és a szaporodást szabályozó hormonok működését tükrözi. A stressz, a kiegyensúlyozatlan étrend, az alváshiány és az életkorral járó változások gyakori okai a zavaraiknak.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Fizikai aktivitás&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;A mozgás az erő forrása.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Napi mozgás&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Séta:&lt;/b&gt; naponta legalább 30 perc élénk tempóban.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Szünetek:&lt;/b&gt; minden ülve töltött óra után álljon fel, és mozogjon néhány percig.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Testmozgás&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Törzs és medence:&lt;/b&gt; a derék, a has és a csípő gyakorlatai hetente kétszer-háromszor.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Légzés:&lt;/b&gt; lassú hasi légzés, amely a figyelmet az alsó dan tienre irányítja.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Táplálkozás&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Az vagyunk, amit eszünk, és amikor esszük.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Az étel minősége&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Friss étel:&lt;/b&gt; részesítse előnyben a zöldséget, a gyümölcsöt, a teljes kiőrlésű gabonát, és kerülje a feldolgozott élelmiszereket.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Víz:&lt;/b&gt; igyon napközben elegendő tiszta vizet.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Az étkezések ritmusa&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rendszeresség:&lt;/b&gt; a nap ugyanazon időpontjaiban egyen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Este:&lt;/b&gt; az utolsó étkezés két-három órával alvás előtt legyen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Nyugalom:&lt;/b&gt; egyen lassan, képernyő nélkül.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Környezet&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;A körülöttünk lévő tér formálja a bennünk lévő energiát.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Levegő és fény&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Szellőztetés:&lt;/b&gt; szellőztesse ki a helyiségeket naponta többször.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Természetes fény:&lt;/b&gt; töltsön időt a szabadban minden nap, amikor lehet, a természetben.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Eszközök&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Távolság:&lt;/b&gt; a telefonokat és routereket tartsa távol az ágytól.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Szünetek:&lt;/b&gt; kapcsolja ki az eszközöket, ha nincs rájuk szükség.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Pszichológia&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;A nyugalom tanulható készség.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stressz&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ellazulás:&lt;/b&gt; végezzen minden nap meditációt vagy légzőgyakorlatokat.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Prioritások:&lt;/b&gt; tervezze meg a napot, és hagyjon helyet a pihenésnek.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Információ&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Korlátok:&lt;/b&gt; jelöljön ki időpontokat a hírekre és a közösségi hálózatokra.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kapcsolatok:&lt;/b&gt; töltsön időt olyan emberekkel, akik támogatják.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Napirend&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;A jó alvás a jó nap alapja.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Este&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Képernyők:&lt;/b&gt; lefekvés előtt egy órával tegye félre a képernyőket.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Fény:&lt;/b&gt; este tompítsa a fényeket, és sötétben aludjon.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ritmus&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rendszeres időpontok:&lt;/b&gt; ugyanabban az időben feküdjön le és keljen fel, hétvégén is.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reggel:&lt;/b&gt; ébredés után minél hamarabb jusson természetes fényhez.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonális aktivitás&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;A hormonok egyensúlya az élet egyensúlya.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Támogatás&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Alvás:&lt;/b&gt; aludjon eleget, mivel a legtöbb hormon a napi ritmust követi.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Étrend:&lt;/b&gt; kerülje a túlzott cukorfogyasztást, és egyen elegendő egészséges zsírt és fehérjét.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Gondoskodás&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stressz:&lt;/b&gt; csökkentse a krónikus stresszt, amely az egész hormonrendszert megzavarja.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ellenőrzés:&lt;/b&gt; tartós panaszok esetén ellenőriztesse hormonszintjeit orvossal.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>Normál</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>Ideális</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>Életmódterület</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>Közép</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>Bezárja a(z) %1 programot?</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>Emlékezzen rám</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>Elfelejtette a jelszavát?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>Nem szükséges csatlakozni?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>Offline munka</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>Fiókom törlése</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>Ezen az asztali gépen nincs titoktároló, ezért a jelszót itt nem lehet megjegyezni, csak a bejelentkezési nevet.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>Elfelejtett jelszó?</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>Az adatforrás nem inicializálható.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>A beállításfájl service/logindatakey beállítása nem 64 bites hexadecimális szám. A bejelentkezéshez javítsa ki vagy távolítsa el.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen bejelentkezési név vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Helytelen jelszó, próbálja újra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>A(z) %1 szoftver régi verzióját használja. Frissítse a(z) %1 programot.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>A szolgáltatás elutasította a bejelentkezést (kód: %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Y tengely</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>Kézi skála</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>Ventilátor be</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>Ventilátor időtúllépése</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>Feketeszint [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>Erősítés [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>Kisülési energia [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>Frekvencia, x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>Teljesítményszint [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>Eszköztípus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>Előfutás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>Szinkron</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Akkumulátor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>Kábel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>Ventilátor be</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>Ventilátor időtúllépése</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>Bal oldali vágás</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>Saját fiók</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Fájl megnyitása</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>Hibakeresési adatok mentése...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>Adatbázis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>Legutóbbiak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>Fogadott</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>Offline mérések feltöltése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>Rögzített videók</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>Követés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>Hibakeresési adatok megtekintése...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>Eszköz finomhangolása</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>Hírek</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>Fájl megnyitása...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1-fájlok (*.vdf);;Minden fájl (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>Feltöltés közben nem lehet bezárni.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>Hibakeresési adatok mentése</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Zip-fájlok (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>Hibakeresési adatok mentése</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kérem, legyen türelemmel. Ez eltarthat néhány pillanatig.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Elérhető a(z) %1 új verziója (&lt;b&gt;%2&lt;/b&gt;). Szeretné most letölteni és telepíteni?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>A(z) %1 frissítő nem indítható el.</translation>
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
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Kijelölt mentése</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Kijelölt mentése új fájlba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Kijelölt nyomtatása</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>A fájl módosult.
Menti a változtatásokat?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>Kivágja a kijelölt részt?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>Minden szakaszt az előtte lévő, vele azonos hosszúságú résszel, a hátterével vetjük össze. Ahol ez a rész a felvétel előtt kezdődik, a szakaszt a felvételen belüli résszel vetjük össze, ha az legalább %1 pontot tartalmaz (számuk a szakasz pontjainak száma után áll), különben nem végzünk próbát (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: a kétmintás próbák nem érhetők el (a moduljuk hiányzik, vagy nem illik a program ezen verziójához).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Helyezzen el címkéket a hatás- és háttérszakaszok elején és végén. A számítás eredményeként kiértékelhető a megjelölt szakaszok közötti statisztikai különbség. Címke hozzáadásához használja a jobb egérgombot.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Számítás</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>Vég</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>A környezet típusa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>Felhasználás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>Hatás az emberre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>A környezet aktivitási szintje, rel. egység</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hipoaktív / geopatogén stressz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>Nem használható</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Drasztikusan lassít, elszívja az energiát</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>Alacsony aktivitás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>Meditáció</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Lassítja az anyagcserét, megnyugtat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>Normál aktivitás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Alvás, energia-helyreállítás, szabadidő</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>A normál funkcionális aktivitás fenntartása</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>Magas aktivitás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>Munka, sporttevékenység</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>Az anyagcsere aktiválása</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>Hiperaktív</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Túlaktiválás, gyors kimerülés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>Rendellenes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>A stressz szintjének kaotikus változásai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>Pontok száma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Hossz</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>S szórás</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>Student-féle t-próba</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>Mann–Whitney-féle U-próba</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>A környezet aktivitási szintje</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>rel. egység</translation>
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
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Címkék szerkesztése</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Összes nyomtatása</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>X skála növelése</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>X skála csökkentése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Az elejére</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>A végére</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Kijelölt mentése</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Kijelölt mentése új fájlba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Y skála növelése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y skála csökkentése</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Kijelölt nyomtatása</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>Felhő</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>Videó lejátszása</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>A fájl módosult.
Menti a változtatásokat?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>Kivágja a kijelölt részt?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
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
        <translation>febr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>márc.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>ápr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>máj.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>jún.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>júl.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>szept.</translation>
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
        <translation>Terület</translation>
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
        <translation>Intenzitás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>r. e.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>Területeltérés</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>Entrópia</translation>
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
        <translation>Idő</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>Átlagos terület</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>Az egyén önmegvalósításának szintje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>A magabiztos személynek nem kell bizonyítania értékét sem önmaga, sem mások előtt. Vagy a személynek konkrét célja van: szakemberként vagy személyiségként megmutatni magát.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>A személynek szüksége van arra, hogy megvalósítsa vagy megmutassa magát a társadalomban, és túl sok olyan ember és helyzet van, amely előtt úgy érzi, bizonyítania kell.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>A személy nagyon bizonytalan, és aggódik amiatt, hogyan látják őt mások.&lt;br&gt;Vagy a személy pánikállapotban van konkrét életbeli változások vagy pszichofiziológiai eredetű fokozott szorongás miatt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>A személy depressziós vagy annyira fáradt, hogy nem érdekli, ki mit gondol róla.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>A társadalmi önérzékelés stabilitása, a társadalmi környezet komfortja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>A személy nyugodt. Bízik az életben, vagy egyetlen konkrét célra, komfortjának javítására összpontosít.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>A személynek több különböző, egyformán lényeges komfort- és biztonsági feladata van: a tervek és prioritások változnak, és kétségek merülnek fel a komfort javításának módját illetően.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>A személy stresszt él át, amely összefügg:&lt;br&gt;- a biztonság elvesztésével;&lt;br&gt;- globális életbeli változásokkal;&lt;br&gt;- pszichoemocionális zavarokkal.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>A személy fáradt, esetleg pszichoemocionálisan kimerült, és nincs ereje a komfort vagy a kapcsolatok javítására; kivár.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>igény aktív, barátságos külső légkörre: munkakörnyezet, anyagi alkotás vagy a környezet globális megváltoztatása.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>igény arra, hogy komfortot teremtsen önmaga és szerettei számára, vagy igény az egyedüllétre, vagy igény a szeretteivel való testi érintkezésre (ölelés stb.).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>Helyzeti kontroll.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>Vagy túl sok változás történik egyszerre a személy életében, vagy elveszett egy helyzet feletti kontroll, és a személy megoldást keres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>A személy pánikállapotban van:&lt;br&gt;- irracionális félelem miatt;&lt;br&gt;- olyan kontrollálhatatlan kedvezőtlen események miatt, amelyek jelentősen megváltoztatják a személy életét.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>A személy fáradt, esetleg pszichoemocionálisan kimerült. A helyzeti kontroll lehetetlen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>Érzelmi labilitás.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>A személy elégedett az érzelmi kapcsolataival. Vagy az érzelmei egyetlen konkrét tárgyra összpontosulnak.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>Vagy a személy mozgékony jellemtípus, vagy egyszerre több érzelmi tárgy van jelen, és az érzések bizonytalanok.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>A személy súlyos stresszben, pánikban és instabil pszichoemocionális állapotban van a következők miatt:&lt;br&gt;- akut stressz;&lt;br&gt;- elhúzódó stressz;&lt;br&gt;- betegség;&lt;br&gt;- gyógyszerekre vagy stimulánsokra adott reakció.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>A személy fáradt, talán levert lelkiállapotban van, ezért nem képes érzelmeket kimutatni, és nem keres támogatást vagy figyelmet másoktól.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>Vagy a személy tevékenységi köre a külvilág iránti gondoskodással, szeretettel és empátiával kapcsolatos (segítő foglalkozások), vagy a személy a családon túli emberek iránt is szeretetet érez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Vannak konkrét, közeli emberek, akik iránt a személy minden érzését érzi, és akiktől viszonzásul meleg érzelmeket vár.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>Kommunikációs készség.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>A személy harmonikus, jó állapotban van. Nincs szükség kommunikációra, vagy a személy egyetlen kommunikációs feladatra összpontosít.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>Vagy a személy konfliktust él át a kommunikáció igénye és az arra való felkészületlenség között. Vagy hiányzik a kommunikáció, a szakma vagy a személyiségtípus megköveteli azt, vagy nincsenek prioritások.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>Vagy a személy igen erős konfliktust él át a kommunikáció igénye és az arra való felkészületlenség között, vagy pánikban vagy sokkban van, hosszan tartó stressz alatt vagy krónikus fáradtságban.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>A személy nagyon fáradt, esetleg pszichoemocionálisan kimerült, és nem áll készen a kommunikációra.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>Vagy az igény, hogy csak közeli emberekkel kommunikáljon (nincs kedve idegenekkel beszélni), vagy az igény, hogy egy közeli személlyel kommunikáljon vagy megbeszéljen egy adott témát.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>Tudatos–tudatalatti egyensúly.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>A személy harmóniában, nyugodt állapotban van: nincsenek szorongások és olyan döntések, amelyekhez intuíció kellene.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>Vagy a személy szorong, mert veszélyt érez, de nem tudja meghatározni, honnan jön. Vagy túl sok a nyugtalanító tényező, vagy a személy bizonytalannak érzi magát.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>Vagy a személy irracionális félelmet él át egy adott tárggyal kapcsolatban, vagy egy adatok nélkül meghozandó döntésre fixálódott, vagy csak pihenésre van szüksége.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>összpontosítás arra, hogy előre lássa a fejleményeket, vagy bizonytalan körülmények között döntsön a társadalommal vagy munkafeladatokkal kapcsolatban (vezetők, elemzők, befektetők, mentők).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>A személynek szakemberként vagy vezetőként kell megmutatnia magát a társadalmi szférában. Ez új munkahellyel vagy pozícióval, új iskolával vagy új csapattal jár.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>Vagy valamit önmagának kell bizonyítania. A személy magas elvárásokat támaszt önmagával szemben, vagy bizonyítani szeretné értékét egy közeli személynek.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>A személy békében van önmagával és a világgal. Kontrollra nincs szükség, vagy a személy egyetlen konkrét helyzetet tart kontroll alatt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>Az irányítás és kontroll igénye a társadalomban. Hivatali kötelességekkel jár, vagy azzal a vággyal, hogy kontrollálja azt, ami elérhetetlen számára.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>Az irányítás és kontroll igénye a családban. A személy másokat kényszerít, vagy akaraterővel intézi el a dolgokat.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>A társadalommal való kommunikáció igénye. Hivatali kötelességekkel vagy helyzeti igénnyel jár.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>A személy hajlamos lehet pánikrohamokra. A szorongásos állapot instabil, vagy a személyiség nagyon befolyásolható.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>összpontosítás arra, hogy előre lássa a fejleményeket, vagy bizonytalan körülmények között döntsön személyes célokkal kapcsolatban. Lehet egy közeli személy intuitív megérzése is.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>Az intellektuális koncentráció szintje.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>A személy harmonikus, erővel teli állapotban van. Intellektuálisan nincs lekötve, vagy egyetlen feladatra vagy nagy eszmére összpontosít.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>Vagy a személy természeténél fogva nagyon mozgékony, és nem tud sokáig egy feladatra összpontosítani. Vagy több egyformán fontos intellektuális feladata van.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>A személy dekoncentrált, szétszórt állapotban van a következők miatt:&lt;br&gt;- stressz vagy pánik;&lt;br&gt;- betegség;&lt;br&gt;- gyógyszerek;&lt;br&gt;- fáradtság sürgős feladatokkal együtt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>A személy nagyon fáradt, és nem képes intellektuális tevékenységre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Intellektuális koncentráció igénye egy feladatra üzleti vagy társadalmilag lényeges célokból.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Intellektuális koncentráció igénye egy feladatra személyes célokból, vagy a küldetés lelkesíti a személyt.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>A pszichodinamika szintje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>A pszichodinamika stabil: stabil, szilárd idegrendszer. A személy harmonikus, elégedett állapotban van, vagy egy célra összpontosít.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>A pszichodinamika mozgékony. Lehetséges okok:&lt;br&gt;- sok apró feladat;&lt;br&gt;- túl sok feladat;&lt;br&gt;- több közepesen fontos feladat;&lt;br&gt;- szellemi vagy fizikai fáradtság.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>A pszichodinamika instabil. Nagyfokú labilitás. Gyenge idegrendszer. A személy nagyon ideges, a motívumok ugrálnak, a szorongás magas, vagy pánik lép fel.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>Neurodinamikai jellemzők</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>A személy kiegyensúlyozott állapotban van. Könnyen megvalósítja magát bármely ismerős feladatban. Képes aktív tevékenységre és koncentrációt igénylő tevékenységre is.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>Az izgalmi folyamatok túlsúlya</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>A személy hiperaktív és erős érzelmi izgalmi állapotban van. Kimért, gondos munka most lehetetlen; az intenzív fizikai aktivitás segít.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>A személy könnyen mozgósítható, könnyen cselekvésbe lendül. Az aktív feladatok könnyebben mennek neki, mint a csendesek, és a mozgás segíti a koncentrációt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>A gátlási folyamatok túlsúlya</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>A személy erősen gátolt állapotban van. Ez lehet meditatív vagy mélyen koncentrált állapot, vagy erős fáradtság; enyhe fizikai aktivitás és masszázs segít.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>A személy hajlamos a fokozott koncentrációt és kitartást igénylő ülőmunkára. Csendben dolgozik a legjobban, és időre van szüksége a mozgósításhoz; egy könnyű bemelegítés segít.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>A kalibrációs adatok nem léteznek vagy elavultak. Végezze el a kalibrálást.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>Környezet</translation>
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
        <translation>Importálás</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Beállítások...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>Címke hozzáadása</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kérem, várjon. Háttér kiértékelése.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>Ventilátor</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Helyezze a &lt;b&gt;jobb hüvelykujját (1R)&lt;/b&gt; az elektródára.&lt;br /&gt;&lt;br /&gt;Ezután nyomja meg a &lt;b&gt;MÉRÉS&lt;/b&gt; gombot.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>Kérem, várjon...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>Automatikus tisztítás</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>Tisztítás</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>Ellipszis felfelé</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a &lt;b&gt;jobb hüvelykujját&lt;/b&gt; az eszköz lencséjére, majd nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>Válassza ki a mérendő ujjat</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze az ujját az eszköz lencséjére, majd nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>Sorozatmérés</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> mp</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>Alaphelyzetbe állítás</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>Eszközadatok</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Helyezze a fém hengert az eszköz lencseablakába, és kattintson az &lt;b&gt;Indítás&lt;/b&gt; gombra. Kalibrálás előtt tisztítsa meg az üvegfelületeket száraz kendővel.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>Kép előnézete</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>Eszköz kiválasztása</translation>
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
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>Megtekintés</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>Offline módban a számítás és a megjelenítés nem érhető el. Végezze el a Tolvane mérést offline, majd az eredmények megtekintéséhez jelentkezzen be a(z) %1 szoftverbe.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze a tárgyat az eszköz lencséjére, majd nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Kérem, legyen türelemmel. Ez eltarthat néhány pillanatig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>Nem található a(z) %1 eszköz!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>Csatlakoztassa most az eszközt a számítógéphez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>A kalibrálás sikertelen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ellenőrizze a fém henger helyzetét és a kalibráló kábel mindkét érintkezővégét, majd próbálja újra. Ha ez az üzenet ismét megjelenik, forduljon a forgalmazóhoz.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>Az eredmények előkészítése</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>Ujjak újraszámítása</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Vegye ki a fém hengerbetétet, szellőztesse ki az üvegelektród körüli teret, majd tegye vissza a fém hengerbetétet.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>A következő ciklus %n másodperc múlva indul</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>Válassza ki az ujjképeket tartalmazó mappát</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>A mérés befejeződött. A beküldéshez kattintson az &lt;b&gt;Elemzés&lt;/b&gt; gombra.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>Kérem, várjon %n másodpercet...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>A mérést nem sikerült elküldeni a szerverre. Ezen a számítógépen megmarad, és később elküldhető a &lt;b&gt;Feltöltés&lt;/b&gt; oldalról.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Hiba az adatok kiszámításakor. Próbálja újra.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>Ventilátor (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Helyezze az eszköz lencséjére ezt az ujját: &lt;b&gt;%1&lt;/b&gt;, majd nyomja meg a szóköz billentyűt, vagy kattintson a &lt;b&gt;Mérés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>Leállítja a mérést?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>Még semmi sem került rögzítésre. Leállítja a mérést eredmény nélkül?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Adja meg a címkét</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>Módosítja az aktuális ujjat, és újraszámolja?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>Eltávolítja az ujjképet?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>A kalibrálás befejeződött.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>Az eszköz alaphelyzetbe állt.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>Nincs szükség kalibrálásra</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>Megszakítja a sorozatot? A rögzített képek elvesznek.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>Az egyik felvétel tárolt képét nem sikerült megmérni, ezért a pontja hiányzik a sorozatból.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>Az &lt;b&gt;Elemzés&lt;/b&gt; gombhoz még szükséges képek: %1</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>Új mérés</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>Offline mód</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. Adja meg a személy vagy a környezet nevét:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>A meglévő felhasználó nevét, születési dátumát és nemét pontosan úgy adja meg, ahogyan a fiókjában szerepel. Ha egy új felhasználó adatait az „Offline munka” mezőkbe írja be, a következő bejelentkezéskor automatikusan új profil jön létre.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>Kezdjen el gépelni...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. Válassza ki a mérés típusát:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>Egyujjas mérés</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>Régi mérés importálása</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>Adja meg a mérés vagy a helyszín nevét:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>További információ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>A mérés mentve. Az eredmények megtekintéséhez jelentkezzen be a szoftverbe, és kattintson a &lt;b&gt;Feltöltés&lt;/b&gt; gombra.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>Állítsa le a mérést.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>A képek a következő mappába kerültek: %1</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>Ujjak</translation>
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
        <translation>Mentés képként</translation>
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
        <translation>Összes kép mentése</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>%1. kép</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(statisztika)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>Válasszon mappát a képek mentéséhez</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>Hasi zóna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>Mellékvesék</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Féregnyúlvány</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>Vakbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>Szemfog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Szemfog (bal alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Szemfog (jobb alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Szemfog (jobb felső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>Szív- és érrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Agyi zóna (kéreg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Agyi zóna (erek)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>Farkcsont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Farkcsont, kismedencei zóna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Farkcsont, kismedencei zóna, prosztata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>Vastagbél - felszálló</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>Vastagbél - leszálló</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>Vastagbél - szigmabél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>Vastagbél - haránt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>Koszorúerek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>Emésztőrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>Nyombél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Fül, orr, arcüreg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>Endokrin rendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>Tobozmirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>Szemek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Első metszőfog (bal felső középső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Második metszőfog (bal felső oldalsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Első metszőfog (jobb felső középső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>Első nagyőrlő (bal alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>Első nagyőrlő (bal felső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>Első nagyőrlő (jobb alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>Első nagyőrlő (jobb felső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Első kisőrlő (bal alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Első kisőrlő (bal felső 1.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Első kisőrlő (jobb alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Első kisőrlő (jobb felső 1.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>Epehólyag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>Fej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Szív</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>Hipotalamusz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Csípőbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>Immunrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>Metszőfog (bal alsó középső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Metszőfog (bal alsó oldalsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Metszőfog (jobb alsó középső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>Állkapocs, fogak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>Éhbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>Vesék</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Bal szem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>Bal vese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>Máj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>Emlőmirigyek (nőknél), légzőrendszer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Emlőmirigyek, légzőrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>Mozgásszervrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>Idegrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>Hasnyálmirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>Hasnyálmirigy, lép</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>Agyalapi mirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>Prosztata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>Prosztata (férfiaknál)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Végbél</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>Légzőrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>Légzőrendszer (bal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>Légzőrendszer (jobb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>Jobb szem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>Jobb vese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>Keresztcsont</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>Keresztcsont, prosztata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Második metszőfog (jobb alsó oldalsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Második metszőfog (jobb felső oldalsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>Második nagyőrlő (bal alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>Második nagyőrlő (bal felső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>Második nagyőrlő (jobb alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>Második nagyőrlő (jobb felső)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Második kisőrlő (bal alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Második kisőrlő (bal felső 2.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Második kisőrlő (jobb alsó)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Második kisőrlő (jobb felső 2.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>Gerinc - nyaki szakasz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>Gerinc - ágyéki szakasz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>Gerinc - háti szakasz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>Lép</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>Lép, hasnyálmirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Harmadik nagyőrlő (bölcsességfog)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>Mellkasi zóna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>Mellkasi zóna (bal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>Mellkasi zóna (jobb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>Torok, gége, légcső</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>Pajzsmirigy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>Húgyivarrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>Húgyivarrendszer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>Húgyivarrendszer (bal)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>Húgyivarrendszer (jobb)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Váta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>Húgyhólyag jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>Epehólyag jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>Vastagbél jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>Vékonybél jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>Gyomor jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>Hármas melegítő jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>Szív jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>Vesék jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>Máj jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>Tüdő jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>Szívburok jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>Lép jin</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>Szív jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>Fázis: Tűz&lt;br /&gt;Szabályozza:&lt;br /&gt;- a szív- és érrendszert&lt;br /&gt;- az agykérget&lt;br /&gt;- a hipotalamuszt és az agyalapi mirigyet&lt;br /&gt;- a vegetatív szerveket&lt;br /&gt;- a verejtékezést és a szaglást&lt;br /&gt;- legnagyobb aktivitás 11-13 óra, legkisebb aktivitás 23-1 óra&lt;br /&gt;&lt;!-- sep --&gt;A szívmeridián uralja a vért és az ereket, és az elme székhelye: irányítja a tudatot, a memóriát, a gondolkodást és az alvást, és az arcszínben és a nyelven mutatkozik meg.&lt;br /&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; szívdobogás, mellkasi fájdalom, légszomj, hideg kéz, éjszakai izzadás, nyugtalan alvás, torokszárazság.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; szorongás, ingerlékenység, örömtelenség, nyugtalanság, nehézség a szeretet kifejezésében és a másokhoz való kapcsolódásban.&lt;br /&gt;Kiegyensúlyozott állapotban a személy nyugodt és vidám, tisztán gondolkodik, jól alszik, és nyitott a másokkal való meleg kapcsolatokra.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>Tüdő jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>Fázis: Fém&lt;br /&gt;Szabályozza:&lt;br /&gt;- a folyadékok és az energia keringését&lt;br /&gt;- a méreganyagok és a nyák eltávolítását a tüdőn és a bőrön keresztül&lt;br /&gt;- a bőr és a haj állapotát&lt;br /&gt;- a paraszimpatikus idegrendszer egy részét&lt;br /&gt;- legnagyobb aktivitás 3-5 óra, legkisebb aktivitás 15-17 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; köhögés, gyakori megfázás, légszomj, száraz vagy irritált bőr, gyenge hang, izzadás a legkisebb erőfeszítésre is.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; szomorúság, el nem engedett gyász, az üresség érzése, nehézség a múlt elengedésében.&lt;br /&gt;Kiegyensúlyozott állapotban a légzés szabad és mély, a bőr tiszta, és a személy higgadtan fogadja el a változásokat és a veszteségeket.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>Máj jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>Fázis: Fa&lt;br /&gt;Szabályozza:&lt;br /&gt;- az anyagcserét és a regenerációt&lt;br /&gt;- a szervezet energiaegyensúlyát&lt;br /&gt;- a véráramlást és a vér tárolását&lt;br /&gt;- az inakat és a szalagokat&lt;br /&gt;- a szem és a kéreg alatti agy egy részét&lt;br /&gt;- legnagyobb aktivitás 1-3 óra, legkisebb aktivitás 13-15 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; fejfájás, feszültség az izmokban és inakban, fáradt vagy száraz szem, emésztési panaszok, rendszertelen ciklus, éjszakai ébredés.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; ingerlékenység, düh, türelmetlenség, frusztráció, hirtelen hangulatváltozások.&lt;br /&gt;Kiegyensúlyozott állapotban a személy rugalmas, könnyen tervez és dönt, és türelemmel fogadja az akadályokat.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>Lép jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>Fázis: Föld&lt;br /&gt;Szabályozza:&lt;br /&gt;- az emésztést és a táplálék felvételét&lt;br /&gt;- a táplálék energiájának elosztását&lt;br /&gt;- a folyadékok szállítását&lt;br /&gt;- a vért és az izmokat&lt;br /&gt;- az anabolikus hormonokat&lt;br /&gt;- legnagyobb aktivitás 9-11 óra, legkisebb aktivitás 21-23 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; puffadás, étvágytalanság vagy édességvágy, laza széklet, végtagok nehézsége, étkezés utáni fáradtság, duzzanat.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; aggódás, rágódás, túlgondolás, hajlam arra, hogy másokról gondoskodjon, és megfeledkezzen önmagáról.&lt;br /&gt;Kiegyensúlyozott állapotban az emésztés jó, az izmok feszesek, és a személy gyakorlatiasan gondolkodik és kiegyensúlyozottnak érzi magát.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>Vesék jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>Fázis: Víz&lt;br /&gt;Szabályozza:&lt;br /&gt;- a húgyivarszervi funkciókat&lt;br /&gt;- a csontokat és az idegszövetet&lt;br /&gt;- a szaporodást&lt;br /&gt;- a bal meridián inkább a vízháztartással, a jobb inkább a hormonális funkciókkal áll kapcsolatban&lt;br /&gt;- legnagyobb aktivitás 17-19 óra, legkisebb aktivitás 5-7 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; fájdalom a derékban és a térdekben, gyakori vizelés, hideg láb, fülcsengés, korai fáradtság, törékeny csontok.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; félelem, bizonytalanság, akaraterő hiánya, a kimerültség érzése.&lt;br /&gt;Kiegyensúlyozott állapotban a személynek van állóképessége és akaratereje, biztonságban érzi magát, és jó energiatartalékkal rendelkezik.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>Szívburok jin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>Fázis: Tűz&lt;br /&gt;Szabályozza:&lt;br /&gt;- a szív- és érrendszer szabályozását&lt;br /&gt;- az anabolikus folyamatokat&lt;br /&gt;- az erek állapotát&lt;br /&gt;- legnagyobb aktivitás 19-21 óra, legkisebb aktivitás 7-9 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; nyomás a mellkasban, szabálytalan szívverés, ingadozó vérnyomás, forró tenyér, rossz keringés.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; sebezhetőség, elzárkózás másoktól, nehézség a bizalomban, túlzott érzelmi reakciók.&lt;br /&gt;Kiegyensúlyozott állapotban a személy védi a szívét anélkül, hogy bezárná, és egészséges határokat tart a kapcsolatokban.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>Vékonybél jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>Fázis: Tűz&lt;br /&gt;Szabályozza:&lt;br /&gt;- az emésztést a nyombélben és a vékonybélben&lt;br /&gt;- a víz felszívódását&lt;br /&gt;- a szimpatikus idegrendszer egy részét&lt;br /&gt;- legnagyobb aktivitás 13-15 óra, legkisebb aktivitás 1-3 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; hasi fájdalom, a táplálék gyenge felszívódása, feszültség a nyakban és a vállakban, hallási panaszok.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; zavarodottság, nehézség a fontos és a lényegtelen megkülönböztetésében, határozatlanság.&lt;br /&gt;Kiegyensúlyozott állapotban a személy tisztán ítél, jól rendezi a benyomásokat, és a táplálékból és a tapasztalatból azt veszi át, ami hasznos.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>Vastagbél jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>Fázis: Fém&lt;br /&gt;Szabályozza:&lt;br /&gt;- a salakanyagok és a nyák kiürítését&lt;br /&gt;- részvételt a húgyivarrendszer működésében&lt;br /&gt;- legnagyobb aktivitás 5-7 óra, legkisebb aktivitás 17-19 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; székrekedés vagy hasmenés, puffadás, bőrkiütések, fogfájás, fájdalom a vállakban és a karokban.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; ragaszkodás tárgyakhoz, emberekhez és régi szokásokhoz, merevség, kritikus hozzáállás.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>Epehólyag jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>Fázis: Fa&lt;br /&gt;Szabályozza:&lt;br /&gt;- az epehólyag funkcióit&lt;br /&gt;- a kéreg alatti agy egy részét&lt;br /&gt;- legnagyobb aktivitás 23-1 óra, legkisebb aktivitás 11-13 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; halántéktáji fejfájás, keserű íz a szájban, a zsírok rossz emésztése, a csípő és az oldalak merevsége.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; határozatlanság, neheztelés, a cselekvéshez szükséges bátorság hiánya.&lt;br /&gt;Kiegyensúlyozott állapotban a személy gyorsan dönt, és bátran, jó ítélőképességgel cselekszik.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>Gyomor jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>Fázis: Föld&lt;br /&gt;Szabályozza:&lt;br /&gt;- a gyomor funkcióit&lt;br /&gt;- a kötőszövet anyagcseréjét&lt;br /&gt;- legnagyobb aktivitás 7-9 óra, legkisebb aktivitás 19-21 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; gyomorégés, hányinger, böfögés, túlzott vagy gyenge étvágy, fájdalom a felhasban.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; aggódás, idegesség, elégedetlenség, az étel általi vigasz igénye.&lt;br /&gt;Kiegyensúlyozott állapotban az emésztés rendszeres, és a személy tápláltnak és elégedettnek érzi magát.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>Hármas melegítő jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>Fázis: Tűz&lt;br /&gt;Szabályozza:&lt;br /&gt;- az energia felvételét és elosztását&lt;br /&gt;- a katabolikus folyamatokat&lt;br /&gt;- a hormonrendszert&lt;br /&gt;- legnagyobb aktivitás 21-23 óra, legkisebb aktivitás 9-11 óra&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; a testhőmérséklet zavart szabályozása, duzzanat, hormonális ingadozások, gyenge immunitás, fülpanaszok.&lt;br /&gt;Kiegyensúlyozott állapotban a test felső, középső és alsó része együttműködik, a meleg és a folyadékok egyenletesen oszlanak el.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>Húgyhólyag jang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>Fázis: Víz&lt;br /&gt;Szabályozza:&lt;br /&gt;- a vesékkel való együttműködést&lt;br /&gt;- legnagyobb aktivitás 15 és 17 óra között&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Fizikai egyensúlyzavarok:&lt;/b&gt; gyakori vagy fájdalmas vizelés, hátfájás a gerinc mentén, nyakmerevség, tarkótáji fejfájás.&lt;br /&gt;&lt;b&gt;Érzelmi egyensúlyzavarok:&lt;/b&gt; nyugtalanság, féltékenység, régi sérelmekhez való ragaszkodás, félelem a jövőtől.&lt;br /&gt;Kiegyensúlyozott állapotban a személy nyugodt, alkalmazkodik a változásokhoz, és egész nap egyenletes energiaáramlást tart fenn.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>Oldalbeállítás</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>Általános</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>Formátum</translation>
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
        <translation>Oldalméret</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>Margók</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>Bal</translation>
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
        <translation>Felső</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>Jobb</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>Alsó</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>Oldalszámok</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>Oldalszámok megjelenítése</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>Függőleges helyzet</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>Vízszintes helyzet</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>Közép</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>Élőfej és élőláb</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>Élőfej</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>Élőláb</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>Üres</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 hüvelyk)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 hüvelyk</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>Válasszon képet</translation>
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
        <translation>Ujjak</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(paraméterek)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(energiamérés elemzése)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(ujjak)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>Fogak</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>Enneagram</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>Jelöljön be legalább egy beállítást</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Dósák</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>Jin-jang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>Szervek és rendszerek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>Ujjak és szektorok</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>Ajánlott termékek</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>A lista üres</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>Frissítő</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fájlnév&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Név&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nem&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Születési dátum&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Létrehozva&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Módosítva&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Általános&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Felhasználói adatok&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Megjegyzés hozzáadása&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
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
        <translation>Nincs elég szabad lemezterület</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>A(z) %1 további szabad helyet igényel. Szabadítson fel lemezterületet a régi vagy szükségtelen fájlok törlésével.

Szabad hely: %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-fájlok (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>Exportálás CSV-be</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>A táblázat nem írható a kiválasztott fájlba.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Mentés PDF-ként</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Nem sikerült webböngészőt indítani. A cím:</translation>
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
        <translation>bájt</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Módosítás dátuma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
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
        <translation>Hiba</translation>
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
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Kötés a hosszú oldalon</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Kötés a rövid oldalon</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Oldalak</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Kétoldalas nyomtatás</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>Kiválasztás...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>Szokásos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>Továbbiak...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>Eszköz csatlakoztatva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>Eszköz leválasztva</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>Csatlakozás a gazdagéphez</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>A távoli kapcsolat létrejött</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>A távoli kapcsolat lezárult</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>Kapcsolódási hiba: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>Bájtok olvasása... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>Bájtok írása... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>Képfeldolgozási paraméterek beállítása...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>A képfeldolgozási paramétereket elutasította</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>A finomhangolási közvetítőszerver nem érhető el. A program tovább próbálkozik, egyre ritkábban.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_hu.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_hu.html</translation>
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
        <translation>Képszélesség</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>Képmagasság</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>Arány megtartása</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>Kép átméretezése</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>B</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R</source>
        <comment>Side</comment>
        <translation>J</translation>
    </message>
</context>
<context>
    <name>RPCWorker</name>
    <message>
        <location filename="../../cloud/rpcworker.cpp" line="+70"/>
        <source>The service is busy, try again in a moment.</source>
        <translation>A szolgáltatás foglalt, próbálja újra egy pillanat múlva.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>Másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>2 másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>3 másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>4 másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>5 másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>10 másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>20 másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>30 másodpercenként</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>60 másodpercenként</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Nem hozható létre mérés a szerveren, forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen bejelentkezési név vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Helytelen jelszó, próbálja újra.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor.
Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>Az ujj képét nem sikerült menteni ezen a számítógépen. Szabadítson fel helyet a lemezen, és szkennelje be újra az ujjat.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>A vizsgálat videóját nem sikerült kiírni, ezért nem marad meg.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>Eszköz kiválasztása</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>Kiválasztás a listából:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>Eszköztípus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>Eszköznév</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>Kiválasztott eszköz:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>Válasszon megfelelő eszközt</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>Adja meg a mappa nevét</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>Válasszon érvényes mappát</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>Nagy eszköztárikonok</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>Csakrák</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>Idegközpontok</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>Színes nézet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>Egyszerű nézet</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>Görbék</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Színek</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>Görbeparaméterek</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>Skálabeosztás</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>Pontosság</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>Másodpercek megjelenítése</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>Pontok megjelenítése</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>Fő lapok</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>Összehasonlító lapok</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>Címkék színe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>Kijelölés színe</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>Kép megosztása</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>Adja meg az e-mail-címet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>Adja meg a címzett e-mail-címét.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>Érvénytelen e-mail-cím.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>Hiba a megosztáskor.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>Az üzenet elküldve.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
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
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>Kis szerkesztőűrlap</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Balra igazítás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Középre igazítás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Jobbra igazítás</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>Betűtípus kiválasztása</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>Életmód</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>A lista üres</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>Felső</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Alsó</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>Dátumtartomány:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>Stressz</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>Automatikus skálázás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>Bioritmusok</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>Fizikai ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Érzelmi ciklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Intellektuális ciklus</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>Eszköz finomhangolása</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>Nincs feltöltve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Feltöltve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>Feltöltés...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>Offline mérések</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Hiba a szerverhez való csatlakozáskor. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>Hiba a(z) %1 fájl mentésekor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Törli a mérést?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>Hiba a(z) %1 fájl betöltésekor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Érvénytelen bejelentkezési név vagy jelszó. Próbálja újra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>Helytelen jelszó, próbálja újra.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>A mérés adatai hibásak, és nem számíthatók ki.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>Hozzáférés megtagadva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>A(z) %1 képeit nem sikerült tárolni ezen a számítógépen. Szabadítson fel helyet a lemezen, és próbálja újra.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>Elemzés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>Energiamérés elemzése</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>Csigolyák</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>Teljes mérés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>Stresszmérés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>Egy ujj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Környezet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>Dinamikus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>Összesített</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>Képkockák exportálása</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>Kérem, várjon, amíg a képkockák exportálása folyik</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>Válasszon mappát a videó mentéséhez</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>A következő videók nem menthetők ide: %1:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Hiba a(z) „%1” fájl képkockáinak exportálásakor</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>Törli a fájlt?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Fájlok száma összesen: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Szabad hely: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1-fájlok (*.vdf);;Minden fájl (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>Ujj megtekintése</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Másolás a vágólapra</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>Mentés képként</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Eredeti kép megjelenítése</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Energiapaletta</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Kontrasztpaletta</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Szektorok megjelenítése</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Kontúrok megjelenítése</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>Képméret</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>Ellipszis méretei</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Belső kör sugara</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>Terület (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Energia (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joule</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Átlagos fényintenzitás</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Belső zaj</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Belső zaj, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Belső kontúr hossza</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Belső kontúr sugara</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Külső kontúr hossza</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Külső kontúr sugara</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Entrópia-együttható</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Formaegyüttható</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>Spektrumparaméterek</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>Maximális intenzitás</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Minimális intenzitás:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Átlagos intenzitás:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Csúcsintenzitás:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Spektrumszélesség:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Hisztogram helyzete</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intenzitás:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>Képpontok száma:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>Chipazonosító</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>Feketeszint</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>Kisülési energia</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>Teljesítményszint</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>Késleltetés</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>Előfutás</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>Általános</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>Izovonal</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>Eszközinformáció</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>Minden szektor</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>Teljes kép</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>Ujjkép mentése</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG-fájlok (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>A(z) %1 fájl nem írható.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Terület&lt;/b&gt; - az alany által keltett fénykvantumok mennyisége számítógépes egységben, képpontban.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Terület (C)&lt;/b&gt; - a Tessagram fényterületének és a kalibráló henger fényterületének aránya (szektorra vagy a teljes képre).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Normalizált terület &lt;/b&gt;- a Tessagram területének és a belső ovális területének aránya.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intenzitás&lt;/b&gt; - a fénykibocsátás átlagos energiája számítógépes egységben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Belső zaj&lt;/b&gt; - a Tessagram belső kontúrján belüli fény mennyisége, a szervezet aktivitásának jellemzője.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Energia&lt;/b&gt; - a fény energiája 10&lt;sup&gt;-2&lt;/sup&gt; joule-ban.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Energia (C)&lt;/b&gt; - a szektorok szögméretére korrigált energia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (entrópia-együttható)&lt;/b&gt; - a Tessagram külső és belső kontúrjának aránya.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC (formaegyüttható)&lt;/b&gt; - a következő képlettel számítható: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, ahol L a Tessagram külső kontúrjának hossza, S pedig a Tessagram területe.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>A számított paraméterek normái szektorra vagy a teljes képre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>Energia (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>Nagyon alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Alacsony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>Emelkedett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Magas</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>Naplók megtekintése</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Írjon be keresendő szöveget...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>Keresés előre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>Keresés visszafelé</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>Kis- és nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>Teljes szavak</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>Összes törlése</translation>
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
        <translation>Személy hozzáadása</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>Nem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>Születési dátum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>Megjegyzés hozzáadása</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>Személy szerkesztése</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Törli a címkét?</translation>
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
        <translation>%2. %1</translation>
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
        <translation>joule</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>Egyensúly</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>Címke szerkesztése</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Adja meg a nevet</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Ellenőrizze a kék vonal függőleges helyzetét a következő ujj(ak)nál: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Az ujj fényének egy része le van vágva! Helyezze közelebb a képkeret közepéhez a következő ujj(ak)at: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>bal és jobb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>bal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>jobb</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Ellenőrizze, hogy mindkét ujj helyesen van-e elhelyezve – a képek mérete túlságosan eltér.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>Ellenőrizze, hogy a %1 és a %2 azonos erővel és helyes helyzetben van-e lenyomva – a képek mérete túlságosan eltér.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ellenőrizze a bal és a jobb kéz ujjainak nyomását és helyes elhelyezését az elektródán. A hüvelykujj beírt ellipszisének mérete nem lehet kisebb, mint a többi ujjé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ellenőrizze a bal kéz ujjainak nyomását és helyes elhelyezését az elektródán. A hüvelykujj beírt ellipszisének mérete nem lehet kisebb, mint a többi ujjé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ellenőrizze a jobb kéz ujjainak nyomását és helyes elhelyezését az elektródán. A hüvelykujj beírt ellipszisének mérete nem lehet kisebb, mint a többi ujjé.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ellenőrizze a bal és a jobb kéz mutató-, középső és gyűrűsujjának nyomását és helyes elhelyezését az elektródán. A beírt ellipszisek méretének közel azonosnak kell lennie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ellenőrizze a bal kéz mutató-, középső és gyűrűsujjának nyomását és helyes elhelyezését az elektródán. A beírt ellipszisek méretének közel azonosnak kell lennie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ellenőrizze a jobb kéz mutató-, középső és gyűrűsujjának nyomását és helyes elhelyezését az elektródán. A beírt ellipszisek méretének közel azonosnak kell lennie.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ellenőrizze a bal és a jobb kéz ujjainak nyomását és helyes elhelyezését az elektródán. A kisujj beírt ellipszisének mérete nem lehet nagyobb, mint a többi ujjé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ellenőrizze a bal kéz ujjainak nyomását és helyes elhelyezését az elektródán. A kisujj beírt ellipszisének mérete nem lehet nagyobb, mint a többi ujjé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ellenőrizze a jobb kéz ujjainak nyomását és helyes elhelyezését az elektródán. A kisujj beírt ellipszisének mérete nem lehet nagyobb, mint a többi ujjé.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Keresés itt:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Fájl &amp;neve:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fájlok típusa:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Menté&amp;s</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Megnyitás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Szülőkönyvtár</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listanézet</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Részletes nézet</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Szeretné lecserélni?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Ú&amp;j mappa</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Rejtett fájlok megjelenítése</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Legutóbbi helyek</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Saját számítógép</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 fájl</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
</context>
</TS>
