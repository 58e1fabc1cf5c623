<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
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
        <translation>Stress</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>Dominance énergétique gauche</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>Dominance énergétique droite</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>Résilience</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>Énergie G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>Énergie D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>Facteur de forme G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>Facteur de forme D</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à gauche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>Nombre d&apos;organes en déséquilibre à droite</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Équilibre sympathique/parasympathique</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Accru</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Excessif</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Diminuée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Optimale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Accrue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Élevée</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Élevé</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Optimale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Diminuée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Élevée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Diminué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Optimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Accru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>Les paramètres n&apos;ont pas pu être lus depuis %1. Le programme continue avec ses paramètres par défaut et laisse le fichier tel quel. Les modifications faites maintenant ne seront pas conservées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1. Les modifications faites maintenant seront perdues à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>JJ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>MM</translation>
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
        <translation>Détails de la vue énergétique</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Survolez chaque image de la vue énergétique pour choisir l&apos;organe ou le système à afficher.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (secteur&#xa0;: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>Énergie</translation>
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
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>Avant - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>Après - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>Survolez chaque chakra pour en voir la description</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(chakras)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>Comparaison des champs</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>Tous les systèmes</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>Afficher du</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>Éditeur de scripts</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>Tapez pour rechercher un paramètre...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>Tout exécuter</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>Insérer</translation>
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
        <translation>Le document a été modifié.
Voulez-vous enregistrer vos modifications&#x202f;?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>Scripts (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire dans le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>Enregistrer le script</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>Le script a été arrêté après %n seconde d&apos;exécution.</numerusform>
            <numerusform>Le script a été arrêté après %n secondes d&apos;exécution.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Exception non interceptée à la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Résultats pour %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>L&apos;étalonnage a échoué. Vérifiez le branchement du câble d&apos;étalonnage et réessayez. Si le problème persiste, contactez votre représentant local.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Mauvaise position du cylindre en titane.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>Impossible d&apos;étalonner l&apos;appareil.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>L&apos;émulateur d&apos;appareil n&apos;a pas besoin d&apos;étalonnage : il n&apos;a aucune puissance à régler.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>Paramètres de capture</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>Position de l&apos;ellipse</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>Réinitialiser la position de l&apos;ellipse</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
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
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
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
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>Rayon de la zone d&apos;analyse</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>Acquérir l&apos;image</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>Liste des fiches</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Tapez pour rechercher...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>Ajouter une fiche</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>Filtrer par étiquette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Coller le scan</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>Sans étiquette</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>Étiquette vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Modifier les étiquettes...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Supprimer l&apos;utilisateur &lt;b&gt;%1&lt;/b&gt;&#x202f;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>H</translation>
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
        <translation>Numéro du chakra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>Nom du chakra</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>Nom du centre</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>Projection sur le plan physique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>Sentiment gouverné</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>Aspects psychologiques</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>Aspects physiques</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>Manifestations fonctionnelles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>Effet du travail sur le chakra</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>Couleur alternative</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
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
        <translation>Centre du système nerveux 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>énergie de la Terre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Extrémité de la colonne vertébrale entre l&apos;anus et les organes génitaux, région du périnée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>force vitale, puissance, endurance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>odorat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>sécurité, prudence, patience, vigilance, égoïsme, autodéfense, lutte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>glandes surrénales, squelette, colonne vertébrale, moelle épinière, reins, rectum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>appareil reproducteur, région pelvienne, organes sexuels, puissance sexuelle et fonctions liquidiennes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>fonctions motrices, endurance, force physique, résistance au froid et à la fatigue, perception par le corps de son propre poids</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>immunité renforcée, optimisme, sentiment de stabilité et d&apos;avoir les pieds sur terre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Svadhisthana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>Centre du système nerveux 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>énergie de la vie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4 à 6 cm sous le nombril, au niveau de l&apos;os pubien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>attractivité, créativité matérielle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>goût</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>passion, estime de soi, peur, autorité, agressivité, mépris, égoïsme, sens de l&apos;épargne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>appareil digestif, intestins, système urogénital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>glandes surrénales, os, dents, ongles. Gouverne aussi le sang, les reins et la vessie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>digestion et absorption, équilibre hydrosalin, fonctions reproductrices, sensualité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>meilleure digestion, vitalité, joie de vivre, équilibre émotionnel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Manipura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>Centre du système nerveux 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>moralité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5 à 7 cm au-dessus du nombril, plexus solaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>volonté, persévérance, puissance, détermination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>vue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>expression de soi, affirmation de soi, courage, émotivité, enthousiasme, ruse, peur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>estomac, pancréas, glandes excrétrices, foie, plexus solaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>pancréas, foie, appareil digestif, rate, vésicule biliaire et bas du dos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>métabolisme, digestion, régulation de la température corporelle, activité physique et capacité de travail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>confiance en soi, détermination, humeur égale, métabolisme stable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Anahata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>Centre du système nerveux 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>amour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>centre du thorax</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>amour, bonté, compassion, harmonie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>organes du toucher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>devoir, responsabilité, empathie, amour du prochain, indécision</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>système cardiovasculaire, circulation sanguine, poumons, glande thyroïde, glandes mammaires</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>circulation sanguine, rythme cardiaque, amplitude respiratoire, régulation de la tension artérielle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>calme, ouverture aux autres, rythme cardiaque harmonieux, respiration plus aisée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Vishuddha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>Centre du système nerveux 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>Éther</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>créativité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>base du cou, thymus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>créativité, harmonie, sérénité, réalisation de soi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>ouïe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>émotion, inspiration, création, sociabilité, activité émotionnelle et spirituelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>moelle épinière, gorge, cou, œsophage, cœur, poumons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>thyroïde, cou, gorge, voix, voies respiratoires, haut des poumons, humeur et énergie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>respiration, déglutition, parole et voix, hormones de la glande thyroïde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>parole claire et assurée, facilité à s&apos;exprimer, métabolisme plus stable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Ajna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>Centre du système nerveux 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>esprit, intuition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>centre du cerveau, épiphyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>sagesse, volonté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>intuition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>raison, volonté, intellect, logique, empathie, inspiration, sens de l&apos;orientation, analyse, imagination</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>cerveau, hypophyse, hypothalamus, tête, système nerveux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>hypophyse et glande pinéale, système endocrinien, hémisphère cérébral gauche, nez, yeux, sinus, système nerveux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>concentration, mémoire, rythme du sommeil, coordination des sens</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>clarté de pensée, meilleure mémoire, sommeil réparateur, intuition renforcée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Sahasrara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>Centre du système nerveux 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>volonté, conscience, créativité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>sommet de la tête, vertex</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>perception cosmique, supraconscience, unité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>esprit collectif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>spiritualité, sagesse, éveil, réalisation de soi, altruisme, intégrité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>cerveau, glande pinéale, peau, reproduction, équilibre hormonal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>hypothalamus, cerveau, hémisphère cérébral droit, hypophyse, système nerveux central, fonctionnement du subconscient</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>régulation des systèmes nerveux et hormonal, rythme veille-sommeil, vitalité générale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>paix intérieure, sens de sa vie, équilibre hormonal, repos plus profond</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - survie, sécurité et vitalité du corps. Introversion extrême&#xa0;: anxiété, méfiance, peur du changement, repli sur soi. Extraversion extrême&#xa0;: avidité, agressivité, entêtement, désir de possession et de domination.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - plaisir, sexualité et joie de vivre. Introversion extrême&#xa0;: culpabilité, désirs refoulés, froideur affective. Extraversion extrême&#xa0;: dépendance au plaisir, jalousie, manipulation d&apos;autrui.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - volonté, pouvoir et estime de soi. Introversion extrême&#xa0;: doute de soi, indécision, peur de l&apos;échec. Extraversion extrême&#xa0;: besoin de tout contrôler, colère, ambition à tout prix.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - amour, compassion et relations avec les autres. Introversion extrême&#xa0;: solitude, rancœur, peur de l&apos;intimité. Extraversion extrême&#xa0;: abnégation, amour possessif, dépendance à l&apos;approbation d&apos;autrui.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - communication, expression de soi et créativité. Introversion extrême&#xa0;: timidité, difficulté à prendre la parole, sentiments inexprimés. Extraversion extrême&#xa0;: bavardage, arrogance, incapacité à écouter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - intellect, intuition et discernement. Introversion extrême&#xa0;: confusion, rêverie, fuite de la réalité. Extraversion extrême&#xa0;: dogmatisme, rationalité froide, intolérance envers les autres points de vue.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - spiritualité, sens de la vie et unité avec le monde. Introversion extrême&#xa0;: apathie, sentiment de vide, perte de sens. Extraversion extrême&#xa0;: fanatisme, détachement de la vie quotidienne, sentiment d&apos;être élu.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>Centres du système nerveux autonome</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>Organes et systèmes gouvernés&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>Interprétation psychosomatique des chakras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>La vue des chakras montre les centres énergétiques du corps. La taille d&apos;un centre correspond au niveau d&apos;énergie des secteurs qui lui appartiennent&#x202f;; son équilibre est la différence entre les énergies de ses secteurs gauche et droit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>Les secteurs des chakras suivent la tradition de la médecine ayurvédique et diffèrent des secteurs des images des doigts.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>Sur le graphique, le couloir gris ou vert contient les valeurs optimales, le couloir jaune les valeurs qui méritent attention et le couloir rouge les valeurs éloignées de l&apos;optimum.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>Le côté gauche de l&apos;écran représente la vie sociale et l&apos;extraversion, le côté droit la vie privée et l&apos;introversion.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>Enregistrer la musique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>La musique n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>La musique n&apos;a pas pu être créée, car l&apos;échantillon sonore %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>La musique n&apos;a pas pu être créée, car le morceau est trop long.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>La musique n&apos;a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>Asymétrie</translation>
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
        <translation>Alignement</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>Énergie moyenne</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>Infos sur le centre nerveux</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>Infos sur le chakra</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>Extraverti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>Vie sociale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>Vers les autres</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>Introverti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>Émotions intérieures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>Vers soi-même</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>Foyer</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>Comparaison</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>Retirer de la comparaison&#x202f;?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>Diagrammes</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>Nuage</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Très faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Faible&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Optimal&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Élevé&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Très élevé&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Diagramme des surfaces</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>Neurodynamique</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>Vue colorée</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>Énergie gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>Énergie de face</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>Énergie droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>Alignement des chakras</translation>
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
        <translation>Moy</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>Alignement des centres nerveux</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>Chargement... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>Comparaison (%1) - courbes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>Comparaison (%1) - diagrammes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>Comparaison (%1) - nuage</translation>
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
        <translation>Comparaison (%1)</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>Comparaison (%1) - statistiques</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>Comparaison du champ énergétique</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>Comparaison du diagramme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>Équilibre – %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>Comparaison des champs</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>Comparaison des paramètres</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>Création du rapport...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Face</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>Écart d&apos;énergie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>Dents</translation>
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
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>H</translation>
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
        <translation>JJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>MM</translation>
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
        <translation>Filtre de date</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>Image non filtrée</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>Afficher le centre de l&apos;image</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>Centre de l&apos;image (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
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
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur haut, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur bas, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur gauche, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie du secteur droit, 10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>Écart haut/bas, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>Écart gauche/droite, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>Afficher le spectre filtré</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>Isoligne</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>Contrôle qualité</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>Ellipse intérieure</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>Contrôle de charge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>Enregistrer dans la base de données</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>Connexion... Veuillez patienter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>Infos sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>Filtre antibruit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>Acquérir l&apos;image</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>Lire les paramètres</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>Série de scans</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Veuillez retirer l&apos;insert cylindrique métallique, aérer la zone autour de l&apos;électrode en verre, puis remettre l&apos;insert cylindrique métallique en place.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Le cycle suivant démarre dans %n seconde</numerusform>
            <numerusform>Le cycle suivant démarre dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>Rayon intérieur incorrect&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>Équilibre énergétique incorrect entre le haut et le bas de l&apos;image %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>Équilibre énergétique incorrect entre la gauche et la droite de l&apos;image %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>Nouvelle valeur définie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>Les paramètres n&apos;existent pas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>Déjà présent dans la base de données</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>Type d&apos;appareil inconnu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>Contrôle qualité réussi.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>Veuillez arrêter le contrôle qualité.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>Infos sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>Chargement des infos sur l&apos;appareil...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>Erreur lors du chargement des données</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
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
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>Date de mise en service</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>Date de la dernière capture</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>Date du dernier étalonnage</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>Nombre total de scans</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>Nombre total de captures</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>L&apos;appareil n&apos;a pas confirmé les paramètres.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>Un préréglage de ce nom existe déjà.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>Supprimer le préréglage&#x202f;?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Côlon ascendant</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Côlon descendant</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Mâchoire, dents côté gauche</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Mâchoire, dents côté droit</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Rectum, prostate</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Partie droite du cœur</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostate</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Côlon sigmoïde</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale - zone cervicale</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale - zone lombaire</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale - zone thoracique</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glande thyroïde, gorge, larynx, trachée</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Côlon transverse</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>Afficher les libellés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>Afficher le titre</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>Associé aux éléments</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>Gouverne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>Lié aux organes suivants</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>Les signes de déséquilibre peuvent inclure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>Pour rétablir l&apos;équilibre, l&apos;ayurvéda recommande</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>Écart d&apos;énergie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>Écart</translation>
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
        <translation>air et éther (espace)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>le mouvement, y compris la respiration, la circulation et l&apos;influx nerveux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>côlon, cerveau, cuisses, os, reins, vessie, pancréas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>anxiété, insomnie, peau sèche et troubles digestifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>des aliments chauds et nourrissants, une routine et des pratiques favorisant l&apos;ancrage et la détente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>feu et eau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>la digestion, le métabolisme et la production d&apos;énergie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>intestin grêle, foie, rate, vésicule biliaire, reins, cœur, pancréas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>irritabilité, inflammation, acidité et problèmes de peau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>des aliments rafraîchissants et apaisants, la pleine conscience et des activités favorisant le calme et la sérénité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>terre et eau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>la structure et la lubrification du corps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>estomac, poumons, péricarde, triple réchauffeur, vessie, pancréas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>léthargie, prise de poids, congestion et troubles respiratoires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>des aliments chauds et légers, une activité physique régulière et des activités stimulantes et réchauffantes</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>L&apos;ayurvéda, la médecine traditionnelle de l&apos;Inde, décrit trois doshas, Vata, Pitta et Kapha&#xa0;: les forces issues des cinq éléments qui gouvernent les processus du corps et de l&apos;esprit. Chaque personne naît avec une constitution individuelle, une combinaison des trois doshas dans laquelle un ou deux d&apos;entre eux prédominent généralement. Tant que les doshas restent dans les proportions de cette constitution, la personne reste en bonne santé&#x202f;; lorsque l&apos;un d&apos;eux devient trop fort ou trop faible, l&apos;équilibre est rompu, et ce déséquilibre est considéré comme une cause de problèmes de santé.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>Écart d&apos;énergie</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>Infos sur le dosha</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>Problème lors de l&apos;ouverture du fichier d&apos;enregistrement «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>Le fichier d&apos;enregistrement n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>Problème lors de l&apos;écriture du fichier d&apos;enregistrement «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>Modifier le document</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>Le document n&apos;a pas pu être écrit dans %1&#x202f;; rien n&apos;a été partagé.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Le document a été modifié.
Voulez-vous enregistrer vos modifications ?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>Modifier l&apos;image du doigt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>Modifier l&apos;ellipse</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>Réinitialiser l&apos;ellipse</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>Couleur de remplissage</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>Modifier le scan hors ligne</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>Organe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Faible</translation>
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
        <translation>Élevé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Très élevé</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>énergie</translation>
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
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Faible</translation>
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
        <translation>Élevé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>Niveau d&apos;énergie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>Conclusions et recommandations sur le mode de vie&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;par l&apos;équipe mode de vie de Velmora, d&apos;après les recommandations de nos conseillers en nutrition et bien-être&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Les domaines suivants de votre vie doivent être corrigés&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Votre mode de vie est idéal&#x202f;! Comment y êtes-vous parvenu&#x202f;?! Partagez vos secrets avec les autres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Votre mode de vie est presque idéal. Nous sommes très impressionnés&#x202f;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Votre mode de vie est normal, mais il reste une marge de progression. Vous pouvez faire encore mieux.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Votre mode de vie est standard, mais vous pouvez faire mieux&#x202f;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>Les recommandations sur le mode de vie ont été préparées par l&apos;équipe mode de vie de Velmora avec des conseillers certifiés en nutrition et bien-être. Pour un programme personnalisé et d&apos;autres recommandations, adressez-vous au spécialiste qui a réalisé votre scan.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Doigts</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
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
        <translation>Enregistrer en image</translation>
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
        <translation>Informations</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>Voir la vue équilibrée</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>Vue colorée</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>Équilibre Yin – Yang</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>Côté gauche</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>Côté droit</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>Méridien</translation>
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
&lt;td&gt;Faible&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Diminué&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Optimal&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Accru&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Élevé&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Diagramme des surfaces</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>Voir le diagramme des surfaces optimal</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>Voir le diagramme d&apos;énergie optimal</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>Afficher le diagramme des surfaces</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>Énergie des organes</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>Analyse énergétique du scan</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>Rapport</translation>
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
        <translation>Produits</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>Survolez pour voir la description</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Pour utiliser la musique individuelle, vous devez disposer de Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>Comment interpréter&#x202f;?</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>Réserve d&apos;énergie</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>Dent</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>Organes</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>Méridiens</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Ici, vous pouvez voir la répartition réelle des secteurs de chaque doigt en cliquant sur un doigt&#xa0;: une fenêtre contextuelle s&apos;ouvre.&lt;br&gt;&lt;br&gt;Cliquez sur le bouton palette (dans le coin supérieur gauche de la fenêtre contextuelle) pour afficher l&apos;image brute en niveaux de gris.&lt;br&gt;Ce mode utilise 256 niveaux&#x202f;; il est donc bien plus informatif pour l&apos;analyse visuelle que le mode coloré, qui n&apos;en compte que 10.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>Cet onglet sert à l&apos;évaluation visuelle de la lueur afin de repérer les émissions anormales.&lt;br&gt;La lumière autour du modèle du corps n&apos;est pas une aura&#xa0;: c&apos;est une projection des secteurs des images des doigts.&lt;br&gt;Ses couleurs sont artificielles&#x202f;; la lueur réelle est en niveaux de gris, et les images brutes peuvent être vues dans l&apos;onglet «&#xa0;Doigts&#xa0;» en mode niveaux de gris.&lt;br&gt;Ces images servent à l&apos;analyse structurelle de la lueur et à sa comparaison avec le manuel «&#xa0;Types d&apos;images Photra/Lumex&#xa0;», que vous pouvez demander à votre distributeur Velmora local.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>Le programme «&#xa0;Yin Yang&#xa0;» porte sur les 12 méridiens énergétiques de la médecine traditionnelle chinoise (MTC).&lt;br&gt;&lt;br&gt;En MTC, six méridiens ont leurs points sur les mains et six sur les pieds, alors que le diagramme des secteurs de Velmora suit le Su-Jok. Cette vue relie les deux systèmes et analyse les méridiens de la MTC à travers les points Su-Jok.&lt;br&gt;&lt;br&gt;Les méridiens qui n&apos;ont qu&apos;un seul secteur sur les mains n&apos;ont pas d&apos;équilibre.&lt;br&gt;&lt;br&gt;Les deux valeurs affichées sont l&apos;énergie du méridien (l&apos;énergie moyenne de ses secteurs) et son équilibre (la différence entre ses secteurs gauche et droit, en %).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>L&apos;&lt;b&gt;indice de stress&lt;/b&gt; est calculé à partir d&apos;un ensemble de paramètres Velmora et caractérise le niveau de stress physiologique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>Calme [0,0 &amp;gt; 2,0]&#xa0;: le corps est détendu, état de repos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>Optimal [2,0 &amp;gt; 3,0]&#xa0;: niveau d&apos;activité normal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>Accru [3,0 &amp;gt; 4,0]&#xa0;: le corps fait face à une charge accrue.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>Élevé [4,0 &amp;gt; 6,0]&#xa0;: charge forte&#x202f;; le repos est recommandé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>Très élevé [6,0 &amp;gt; 8,0]&#xa0;: les réserves s&apos;épuisent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>Excessif [8,0 &amp;gt; 10,0]&#xa0;: épuisement&#x202f;; la charge doit être réduite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>L&apos;&lt;b&gt;énergie&lt;/b&gt; est l&apos;énergie des photons dans un champ électromagnétique et caractérise l&apos;énergie globale du corps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>Faible [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>Diminuée [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>Optimale [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>Accrue [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>Élevée [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>L&apos;&lt;b&gt;équilibre&lt;/b&gt; des systèmes sympathique et parasympathique, en ×10⁻² joules&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>Optimal [0 - 1,5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>Moyen [1,5 - 2,3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>Élevé [&amp;gt; 2,3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;Résilience&lt;/b&gt;&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>Optimale [&amp;gt; 50 %]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>Faible [&amp;lt; 50 %]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>La &lt;b&gt;réserve d&apos;énergie&lt;/b&gt; compare le diagramme des surfaces au diagramme d&apos;énergie&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20 %] faible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40 %] diminuée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60 %] moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80 %] normale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80 %] élevée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>La valeur de chaque organe et système repose sur le paramètre Surface de la lueur&#xa0;: le rapport entre la lueur du cylindre d&apos;étalonnage et celle du doigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>Une différence entre les diagrammes gauche et droit signifie&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>une adaptation au stress&#x202f;;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>une récupération, ou le début d&apos;une maladie&#x202f;;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>des problèmes au niveau conscient, avec davantage de secteurs à problème sur le diagramme droit&#x202f;;</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>des problèmes au niveau subconscient, avec davantage de secteurs à problème sur le diagramme gauche.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt; (surface intégrale) est la moyenne du diagramme et indique le niveau d&apos;adaptation du corps&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>Très faible [-2,0&amp;gt;-3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>épuisement&#x202f;; les réserves d&apos;adaptation sont épuisées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>Faible [-0,6&amp;gt;-2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>adaptation diminuée&#x202f;; fatigue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>Normal [-0,6&amp;gt;1,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>bon niveau d&apos;adaptation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>Élevé [1,0&amp;lt;2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>tension&#x202f;; le corps fonctionne à un niveau accru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>Très élevé [2,0&amp;lt;3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>forte tension&#x202f;; état d&apos;excitation</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>La valeur de chaque organe et système repose sur le paramètre Énergie (Surface * Intensité * Coefficient de correction).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>Les valeurs sont les mêmes que dans les onglets «&#xa0;Équilibre&#xa0;» et «&#xa0;Énergie des organes&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>Les diagrammes gauche et droit se comparent comme dans l&apos;onglet «&#xa0;Diagramme des surfaces&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>Retenez les organes les plus hauts et les plus bas&#xa0;: ils méritent un examen dans les autres onglets.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>La comparaison de scans en mode Comparer montre les secteurs qui ont le plus changé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>Le bouton «&#xa0;Afficher le diagramme des surfaces&#xa0;» superpose les deux diagrammes, pour faire ressortir les écarts les plus grands et les plus petits ou négatifs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>La réserve d&apos;énergie en % est expérimentale et n&apos;a pas encore de normes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>Liste des organes et systèmes qui ont des secteurs sur les deux mains.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>Les colonnes estompées signalent un déséquilibre inférieur à 20&#xa0;% (normal)&#x202f;; les colonnes mises en évidence un déséquilibre de plus de 20&#xa0;% entre les mains.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>Un déséquilibre passager est une adaptation normale&#xa0;: seuls comptent les déséquilibres répétés sur plusieurs scans, tandis qu&apos;un déséquilibre de plus de 40&#xa0;% compte dès la première fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>Les valeurs réelles figurent dans l&apos;onglet «&#xa0;Énergie des organes&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Concentrez-vous sur 3 organes au plus parmi les plus déséquilibrés.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>Liste complète des organes et systèmes avec leurs niveaux d&apos;énergie et d&apos;équilibre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>Les valeurs sont les mêmes que dans l&apos;onglet «&#xa0;Équilibre&#xa0;» et dans les diagrammes «&#xa0;Réserve d&apos;énergie&#xa0;», avec les moyennes par système.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>La page permet aussi une analyse visuelle des secteurs de la lueur pris en compte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>Le carré gauche indique la valeur d&apos;énergie et le carré droit la valeur d&apos;équilibre&#x202f;; les valeurs réelles suivent le nom entre parenthèses, dans cet ordre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>Les organes digestifs dont les secteurs se trouvent sur une seule main n&apos;ont pas d&apos;équilibre.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>Ce graphique dépend de la date de naissance, car les 3 biorythmes (physique, émotionnel et intellectuel) sont calculés à partir de cette date.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>Sans date de naissance sur la fiche, l&apos;onglet Biorythmes n&apos;est pas affiché.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>Chaque cycle a sa propre durée&#x202f;; choisissez les mois de la prévision au-dessus du graphique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>Les jours où les 3 cycles sont au plus bas peuvent être difficiles&#xa0;: la personne doit alors être prudente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>Le lien entre la santé bucco-dentaire et le reste du corps est souvent illustré par un tableau dents-organes ou dents-méridiens.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>Chaque dent est reliée à des organes par les méridiens et le système nerveux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>Ces tableaux ne sont pas des outils de diagnostic, mais une infection ou un déséquilibre d&apos;un organe peut se manifester dans la dent correspondante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>Chaque dent est reliée énergétiquement à un organe ou à un système.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>L&apos;étude du tableau aide à comprendre ces relations.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>Selon la MTC et certaines disciplines de la médecine intégrative moderne, les vertèbres, les nerfs et les points/méridiens d&apos;acupuncture sont interconnectés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>Points d&apos;acupuncture &amp; vertèbres (théorie neurologique &amp; segmentaire)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>Chaque segment vertébral innerve des organes et des tissus particuliers.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>Les points le long de la colonne vertébrale reflètent l&apos;état des organes de leur segment.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>Chaque vertèbre est reliée à des points d&apos;acupuncture et à des organes. Cet onglet relie aux vertèbres les énergies des organes mesurées par Velmora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>Les normes d&apos;énergie sont les mêmes que dans les autres onglets.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>Plus de 30 ans de recherche et d&apos;application de la technologie Lumex ont montré que la grande majorité des personnes présentent des écarts semblables de l&apos;état énergétique des organes et systèmes, directement liés à leur mode de vie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>Six domaines clés de la vie sont analysés&#xa0;: alimentation, rythme de sommeil, activité hormonale (sexuelle), environnement, activité physique (état du dan tian) et psychologie/état de conscience. Chacun est lié à des organes, des systèmes et des paramètres intégraux.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>Cliquez sur un domaine pour en voir la description.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Le tableau ci-dessous indique les normes pour chaque domaine de la vie&#xa0;:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Ennéagramme de la personnalité dans Velmora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>L&apos;ennéagramme est un système de typologie de la personnalité qui classe la personnalité humaine en neuf types distincts, chacun avec ses motivations, peurs, désirs et comportements propres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>Le mot vient du grec «&#xa0;ennea&#xa0;» (neuf) et «&#xa0;gramma&#xa0;» (figure tracée).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>Les neuf types forment trois centres d&apos;intelligence&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>types du cœur&#xa0;: 2, 3, 4&#x202f;;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>types de la tête&#xa0;: 5, 6, 7&#x202f;;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>types du corps&#xa0;: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>L&apos;analyse porte sur les sept types de 1 à 7.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>Enregistrer le champ énergétique</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(champ énergétique)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(diagramme des surfaces)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(diagramme d&apos;énergie)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(équilibre – %1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(biorythmes)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(énergie des organes)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(yin yang)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>Choisissez un dossier où enregistrer les images</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(équilibre des organes)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>Ces fichiers n&apos;ont pas pu être écrits&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(produits)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>Création du rapport...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>La musique a été enregistrée dans %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(Conclusions)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>Enregistrer la musique</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(musique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>Fichiers MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>Création d&apos;une musique d&apos;après l&apos;alignement de ce centre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Création d&apos;une musique d&apos;après l&apos;alignement de ce chakra</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>La musique ne peut pas être créée&#xa0;: l&apos;échantillon sonore %1 est manquant.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Les images ont été enregistrées dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>Perfectionniste</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>Altruiste</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>Battant</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>Individualiste</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>Observateur</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>Épicurien</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>Médiateur</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;Type 1. Perfectionniste&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ce type est lié à l&apos;énergie de la stabilité et de l&apos;ancrage&#xa0;: une assise solide donne au Perfectionniste le calme à partir duquel il recherche l&apos;ordre, la justice et l&apos;amélioration.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;Type 2. Altruiste&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ce type est lié au centre du cœur&#xa0;: son énergie nourrit la chaleur, l&apos;attention et la générosité avec lesquelles l&apos;Altruiste se tourne vers les autres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;Type 3. Battant&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ce type est lié au centre du pouvoir personnel&#xa0;: la volonté, le but et l&apos;élan pour atteindre ses objectifs et être reconnu pour cela.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;Type 4. Individualiste&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ce type est lié au centre de l&apos;expression de soi&#xa0;: le besoin de trouver sa propre voix et de montrer ses sentiments et sa singularité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;Type 5. Observateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ce type est lié au centre du discernement&#xa0;: l&apos;observation, la compréhension et la quête de connaissances qui expliquent le fonctionnement du monde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;Type 6. Épicurien&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ce type est lié à l&apos;énergie du plaisir et de la créativité&#xa0;: la curiosité, la joie de vivre et l&apos;envie d&apos;essayer des choses et des expériences nouvelles.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;Type 7. Médiateur&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ce type est lié au centre de l&apos;unité et de la paix spirituelle&#xa0;: l&apos;acceptation, l&apos;harmonie et le désir de réconcilier les personnes et les points de vue.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>En état de déséquilibre, le Perfectionniste devient rigide et critique envers lui-même et les autres, réprime sa colère, s&apos;inquiète de ses erreurs et a du mal à se détendre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>En état de déséquilibre, l&apos;Altruiste donne pour se rendre indispensable, néglige ses propres besoins, se sent peu apprécié et peut devenir possessif ou envahissant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>En état de déséquilibre, le Battant vit pour la réussite et l&apos;image qu&apos;il donne aux autres, travaille à l&apos;excès, perd le contact avec ses sentiments et craint l&apos;échec.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>En état de déséquilibre, l&apos;Individualiste se replie dans ses humeurs et sa mélancolie, se sent incompris, envie les autres et s&apos;attarde sur ce qui lui manque.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>En état de déséquilibre, l&apos;Observateur s&apos;isole, se retire dans ses pensées, retient son temps, son énergie et ses sentiments et évite d&apos;agir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>En état de déséquilibre, l&apos;Épicurien disperse son énergie, court d&apos;un plaisir à l&apos;autre, fuit la douleur et l&apos;engagement et laisse les choses inachevées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>En état de déséquilibre, le Médiateur évite tout conflit, renonce à ses propres désirs, devient passif et obstiné et remet à plus tard ce qui compte.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>En état d&apos;équilibre, le Perfectionniste a des principes tout en restant tolérant, sage et patient, et améliore le monde avec une conviction sereine.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>En état d&apos;équilibre, l&apos;Altruiste aime de façon désintéressée, prend soin de lui-même autant que des autres et aide sans rien attendre en retour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>En état d&apos;équilibre, le Battant est authentique et efficace, se fixe des objectifs dignes et inspire les autres par son exemple.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>En état d&apos;équilibre, l&apos;Individualiste est créatif et sincère, s&apos;accepte et transforme ses sentiments en quelque chose de précieux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>En état d&apos;équilibre, l&apos;Observateur est perspicace et lucide, partage ses connaissances et prend part à la vie avec assurance.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>En état d&apos;équilibre, l&apos;Épicurien est joyeux et reconnaissant, concentré et capable de trouver une profonde satisfaction dans ce qu&apos;il fait.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>En état d&apos;équilibre, le Médiateur est calme et présent, s&apos;affirme et rassemble les gens avec aisance.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>Écart</translation>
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
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>Derniers scans</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>Scans</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>Envoyer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>Envoyer à un utilisateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>Filtrer par date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>Filtrer par type</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>Couper pour coller dans une autre fiche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Coller le scan</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>Tapez pour rechercher...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>Tapez pour saisir du texte...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Supprimer le scan&#x202f;?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>Sans étiquette</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>Étiquette vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Modifier les étiquettes...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Veuillez saisir l&apos;IDENTIFIANT de l&apos;utilisateur %1 à qui envoyer le scan.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>Erreur lors de l&apos;envoi du scan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> Identifiant non valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> Scan déjà envoyé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>Le scan a été envoyé.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>aucun fichier de scan valide</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>Erreur lors du chargement du fichier de scan.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>Scans énergétiques</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>De l&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Créé (durée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>Scans reçus</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>Test de stress</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>Scan d&apos;un doigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>Avant-Après</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>Scan de méditation</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>Valeur renvoyée non valide.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>Options d&apos;export</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>Secteurs</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>Veuillez sélectionner au moins un paramètre et un secteur</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>Chargement des images...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>Redimensionner l&apos;image...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>Choisir une image</translation>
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
        <translation>Actualités</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>Tout marquer comme lu</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Oreille droite, nez, sinus maxillaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>Mâchoire, dents côté droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Glande thyroïde, gorge, larynx, trachée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>Mâchoire, dents côté gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Oreille gauche, nez, sinus maxillaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale - zone cervicale</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale - zone thoracique</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale - zone lombaire</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostate</translation>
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
        <translation>Coccyx, zone du petit bassin, prostate</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, zone du petit bassin</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>Côlon ascendant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>Côlon transverse</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>Zone thoracique, système respiratoire</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>Glande surrénale</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>Côlon descendant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>Côlon sigmoïde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>Rectum, prostate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>Partie gauche du cœur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>Partie droite du cœur</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>Retirer l&apos;image du doigt</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-332"/>
        <location filename="../../document/fingerparam.cpp" line="+427"/>
        <source>EC</source>
        <translation>CE</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/fingerparam.cpp" line="+5"/>
        <source>FC</source>
        <translation>CF</translation>
    </message>
    <message>
        <location filename="../../document/fingerparam.cpp" line="-383"/>
        <location line="+245"/>
        <source>Sector</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>Doigt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Surface intérieure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Bruit intérieur (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Surface du contour extérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>Niveau de bruit</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>Angle de début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>Angle de fin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Surface intérieure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Bruit intérieur (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>Surface normalisée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EC</source>
        <translation>CE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FC</source>
        <translation>CF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Surface du contour extérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>Indice de contour de début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>Indice de contour de fin</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>Pouce droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>Index droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>Majeur droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>Annulaire droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>Auriculaire droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>Pouce gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>Index gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>Majeur gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>Annulaire gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>Auriculaire gauche</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>pouce droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>index droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>majeur droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>annulaire droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>auriculaire droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>pouce gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>index gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>majeur gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>annulaire gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>auriculaire gauche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>Pouce de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>Index de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>Majeur de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>Annulaire de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>Auriculaire de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>Pouce de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>Index de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>Majeur de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>Annulaire de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>Auriculaire de la main gauche</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>pouce de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>index de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>majeur de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>annulaire de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>auriculaire de la main droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>pouce de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>index de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>majeur de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>annulaire de la main gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>auriculaire de la main gauche</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>Champ énergétique</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>Diagramme des surfaces</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>Diagramme d&apos;énergie</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>Équilibre énergétique</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>Méridiens Yin - Yang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>État fonctionnel des organes et systèmes</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>Options du rapport</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>Nombre de pixels</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>Angle (degrés)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>Contour intérieur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>Contour extérieur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>Largeur de la lueur</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>Valeur renvoyée non valide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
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
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>Étiquettes [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>Ajouter des étiquettes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette&#x202f;?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>Intervalle des étiquettes</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>Activité physique</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>Psychologie</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>Rythme de la journée</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>Activité hormonale</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>Physique (dan tian)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>Rythme de sommeil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>Hormones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>Le domaine de l&apos;activité physique reflète l&apos;état du bas du dos, de la région pelvienne et du dan tian inférieur, le centre d&apos;où le corps tire sa force et son endurance. De longues heures assis, peu de marche et l&apos;absence d&apos;exercice régulier affaiblissent cette zone et la circulation de l&apos;énergie qui la traverse.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>Le domaine de l&apos;alimentation reflète la qualité, la quantité et l&apos;horaire des repas. Les aliments transformés, les repas pris à la hâte ou tard le soir, les repas irréguliers et les excès alimentaires surchargent les organes digestifs et privent le corps de l&apos;énergie que la nourriture devrait lui apporter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>Le domaine de l&apos;environnement reflète l&apos;influence de l&apos;entourage sur le corps. L&apos;air intérieur confiné, la poussière, le manque de lumière du jour et l&apos;exposition constante aux champs électromagnétiques des appareils et des réseaux sont les perturbations habituelles de la vie moderne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>Le domaine de la psychologie reflète la charge émotionnelle. Le stress au travail et à la maison, le rythme de la vie moderne et le flot d&apos;informations maintiennent le système nerveux sous tension et laissent peu de place au repos et à la récupération.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>Le domaine du rythme de la journée reflète la qualité du sommeil et du repos. La lumière artificielle le soir, les écrans de téléphone et d&apos;ordinateur avant le coucher et un rythme quotidien irrégulier perturbent l&apos;endormissement et la profondeur du sommeil.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>Le domaine de l&apos;activité hormonale reflète le travail des hormones qui régulent la croissance, le métabolisme, l&apos;humeur et la reproduction. Le stress, une alimentation déséquilibrée, le manque de sommeil et les changements liés à l&apos;âge sont des causes fréquentes de leurs dérèglements.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Activité physique&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Le mouvement est source de force.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Mouvement quotidien&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Marche&#xa0;:&lt;/b&gt; au moins 30 minutes par jour d&apos;un pas soutenu.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses&#xa0;:&lt;/b&gt; levez-vous et bougez quelques minutes à chaque heure passée assis.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercice&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sangle abdominale et bassin&#xa0;:&lt;/b&gt; exercices pour le bas du dos, l&apos;abdomen et les hanches deux ou trois fois par semaine.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Respiration&#xa0;:&lt;/b&gt; respiration abdominale lente, en portant l&apos;attention sur le dan tian inférieur.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Alimentation&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Nous sommes ce que nous mangeons, et le moment où nous le mangeons.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Qualité des aliments&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aliments frais&#xa0;:&lt;/b&gt; privilégiez les légumes, les fruits, les céréales complètes et peu d&apos;aliments transformés.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Eau&#xa0;:&lt;/b&gt; buvez suffisamment d&apos;eau pure au cours de la journée.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rythme des repas&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Régularité&#xa0;:&lt;/b&gt; mangez aux mêmes heures chaque jour.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Soir&#xa0;:&lt;/b&gt; prenez le dernier repas deux ou trois heures avant le coucher.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calme&#xa0;:&lt;/b&gt; mangez lentement et sans écrans.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environnement&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;L&apos;espace qui nous entoure façonne l&apos;énergie qui est en nous.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air et lumière&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Aération&#xa0;:&lt;/b&gt; aérez les pièces plusieurs fois par jour.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumière du jour&#xa0;:&lt;/b&gt; passez du temps dehors chaque jour, dans la nature si possible.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Appareils&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance&#xa0;:&lt;/b&gt; éloignez les téléphones et les routeurs du lit.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses&#xa0;:&lt;/b&gt; éteignez les appareils lorsqu&apos;ils ne servent pas.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychologie&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Le calme est une compétence qui s&apos;apprend.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Détente&#xa0;:&lt;/b&gt; pratiquez chaque jour la méditation ou des exercices de respiration.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorités&#xa0;:&lt;/b&gt; planifiez la journée et gardez du temps pour le repos.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limites&#xa0;:&lt;/b&gt; fixez des moments pour les actualités et les réseaux sociaux.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact&#xa0;:&lt;/b&gt; passez du temps avec des personnes qui vous soutiennent.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Rythme de la journée&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Un bon sommeil est la base d&apos;une bonne journée.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Soir&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Écrans&#xa0;:&lt;/b&gt; rangez les écrans une heure avant le coucher.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lumière&#xa0;:&lt;/b&gt; tamisez les lumières le soir et dormez dans l&apos;obscurité.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rythme&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Horaires réguliers&#xa0;:&lt;/b&gt; couchez-vous et levez-vous à la même heure, y compris le week-end.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Matin&#xa0;:&lt;/b&gt; exposez-vous à la lumière du jour peu après le réveil.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Activité hormonale&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;L&apos;équilibre des hormones, c&apos;est l&apos;équilibre de la vie.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Soutien&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sommeil&#xa0;:&lt;/b&gt; dormez suffisamment, car la plupart des hormones suivent le rythme quotidien.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Alimentation&#xa0;:&lt;/b&gt; évitez l&apos;excès de sucre et consommez suffisamment de bonnes graisses et de protéines.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Soins&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress&#xa0;:&lt;/b&gt; réduisez le stress chronique, qui perturbe tout le système hormonal.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bilans&#xa0;:&lt;/b&gt; faites contrôler vos taux d&apos;hormones par un médecin si les troubles persistent.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>Faible</translation>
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
        <translation>Idéal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>Domaine du mode de vie</translation>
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
        <translation>Moy</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>Voulez-vous quitter %1&#x202f;?</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Identifiant</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>Se connecter</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié&#x202f;?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>Pas besoin de vous connecter&#x202f;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>Travailler hors ligne</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>Supprimer mon compte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>Ce poste n&apos;a pas de trousseau sécurisé&#xa0;: le mot de passe ne peut pas être mémorisé ici, seul l&apos;identifiant l&apos;est.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#x202f;?</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>Impossible d&apos;initialiser la source de données.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>Le paramètre service/logindatakey du fichier de paramètres n&apos;est pas un nombre hexadécimal de 64 bits. Corrigez-le ou supprimez-le pour vous connecter.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Vous utilisez une ancienne version du logiciel %1. Veuillez mettre à jour %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>Le service a refusé la connexion (code %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>Échelle manuelle</translation>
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
        <translation>Batterie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>Ventilateur en marche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>Délai du ventilateur</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>Niveau de noir [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>Gain [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>Énergie de décharge [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>Fréquence, x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>Niveau de puissance [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>Avance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>Ventilateur en marche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>Délai du ventilateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>Rognage gauche</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>Test de stress</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>Enregistrer les informations de débogage...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>Reçus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>Envoyer les scans hors ligne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>Vidéos enregistrées</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>Afficher les informations de débogage...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>Ouvrir un fichier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Fichiers %1 (*.vdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter le scan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>Fermeture impossible pendant l&apos;envoi.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>Enregistrer les informations de débogage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Fichiers ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>Enregistrement des informations de débogage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Veuillez patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Une nouvelle version de %1 est disponible (&lt;b&gt;%2&lt;/b&gt;). Voulez-vous la télécharger et l&apos;installer maintenant&#x202f;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>Le programme de mise à jour %1 n&apos;a pas pu être lancé.</translation>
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
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Enregistrer la sélection dans un nouveau fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Le fichier a été modifié.
Voulez-vous enregistrer vos modifications&#x202f;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>Couper la sélection&#x202f;?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>Chaque zone est testée par rapport à la portion de même longueur qui la précède, son fond. Là où cette portion commence avant l&apos;enregistrement, la zone est testée par rapport à la partie comprise dans l&apos;enregistrement si celle-ci compte au moins %1 points (leur nombre suit celui de la zone), sinon elle n&apos;est pas testée (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>– : les tests à deux échantillons ne sont pas disponibles (leur module est absent ou ne correspond pas à cette version du programme).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Placez des étiquettes au début et à la fin des zones d&apos;influence et des zones de fond. Le calcul évaluera ensuite la différence statistique entre ces zones. Utilisez le bouton droit de la souris pour ajouter une étiquette.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>Type d&apos;environnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>Usage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>Influence sur la personne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Niveau d&apos;activité de l&apos;environnement, u.r.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Hypoactif / stress géopathogène</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>À ne pas utiliser</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Ralentit fortement, aspire l&apos;énergie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>Activité faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>Méditation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Ralentissement du métabolisme, apaisement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>Activité normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Sommeil, récupération de l&apos;énergie, loisirs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>Maintien d&apos;une activité fonctionnelle normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>Activité élevée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>Travail, activités sportives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>Activation du métabolisme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>Hyperactif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Hyperactivation, épuisement rapide</translation>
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
        <translation>Variations chaotiques du niveau de stress</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>Nombre de points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>Écart S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>Test t de Student</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>Test U de Mann-Whitney</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>Niveau d&apos;activité de l&apos;environnement</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>u.r.</translation>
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
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Modifier les étiquettes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Agrandir l&apos;échelle X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Réduire l&apos;échelle X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Enregistrer la sélection dans un nouveau fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Agrandir l&apos;échelle Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Réduire l&apos;échelle Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Imprimer la sélection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>Nuage</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Le fichier a été modifié.
Voulez-vous enregistrer vos modifications&#x202f;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>Couper la sélection&#x202f;?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>Surface</translation>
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
        <translation>Intensité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>u.r.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>Écart de surface</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>Surface moyenne</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>Le niveau de réalisation de soi de l&apos;individu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>Une personne sûre d&apos;elle n&apos;a pas besoin de prouver sa valeur, ni à elle-même ni à quiconque. Ou bien la personne a un objectif concret&#xa0;: se montrer en tant que spécialiste ou en tant que personnalité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>La personne a besoin de se réaliser ou de se montrer en société, et il y a trop de personnes et de situations devant lesquelles elle ressent le besoin de faire ses preuves.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>La personne manque beaucoup d&apos;assurance et se soucie de la façon dont les autres la perçoivent.&lt;br&gt;Ou bien la personne est dans un état de panique en raison de changements précis dans sa vie ou d&apos;une anxiété accrue de nature psychophysiologique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>La personne est déprimée ou si fatiguée qu&apos;il lui est indifférent de savoir qui pense quoi d&apos;elle.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Stabilité de la perception sociale de soi, confort de l&apos;environnement social.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>La personne est détendue. Elle fait confiance à la vie, ou elle est concentrée sur un objectif concret d&apos;amélioration de son confort.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>La personne a plusieurs tâches différentes et également essentielles de confort et de sécurité&#xa0;: les projets et les priorités changent, et il y a des doutes sur la manière d&apos;améliorer le confort.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>La personne subit un stress lié à&#xa0;:&lt;br&gt;- la perte de sécurité&#x202f;;&lt;br&gt;- des changements profonds dans sa vie&#x202f;;&lt;br&gt;- des troubles psycho-émotionnels.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>La personne est fatiguée, peut-être épuisée sur le plan psycho-émotionnel, et n&apos;a pas la force d&apos;améliorer son confort ou ses relations&#x202f;; elle attend que cela passe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>le besoin d&apos;une atmosphère extérieure active et bienveillante&#xa0;: l&apos;espace de travail, la créativité matérielle ou un changement complet d&apos;environnement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>le besoin de créer du confort pour soi et ses proches, ou le besoin d&apos;être seul avec soi-même, ou le besoin de contact tactile avec ses proches (câlins, etc.).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>Contrôle situationnel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>Soit il y a trop de changements à la fois dans la vie de la personne, soit le contrôle d&apos;une situation a été perdu et la personne cherche une solution.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>La personne est dans un état de panique&#xa0;:&lt;br&gt;- en raison d&apos;une peur irrationnelle&#x202f;;&lt;br&gt;- en raison d&apos;événements défavorables incontrôlables qui changent profondément la vie de la personne.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>La personne est fatiguée, peut-être épuisée sur le plan psycho-émotionnel. Le contrôle situationnel est impossible.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>Labilité émotionnelle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>La personne est satisfaite de ses contacts émotionnels. Ou bien les émotions sont concentrées sur un objet concret.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>Soit la personne a un caractère de type mobile, soit il y a plusieurs objets d&apos;émotion à la fois et les sentiments sont indécis.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>La personne est en situation de stress intense, de panique et d&apos;état psycho-émotionnel instable pour les raisons suivantes&#xa0;:&lt;br&gt;- stress aigu&#x202f;;&lt;br&gt;- stress prolongé&#x202f;;&lt;br&gt;- maladie&#x202f;;&lt;br&gt;- réaction à des médicaments ou à des stimulants.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>La personne est fatiguée, peut-être dans un état d&apos;esprit dépressif, et de ce fait n&apos;est pas capable de manifester ses émotions et ne recherche ni le soutien ni l&apos;attention des autres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>Soit le domaine d&apos;activité de la personne est lié au soin, à l&apos;amour et à l&apos;empathie envers le monde extérieur (métiers de l&apos;aide et du soin), soit la personne éprouve de l&apos;amour pour des personnes en dehors de sa famille.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Il existe des personnes proches précises envers lesquelles la personne éprouve tous ses sentiments et dont elle attend en retour des sentiments chaleureux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>Disposition à communiquer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>La personne est dans un bon état, harmonieux. Il n&apos;y a pas de besoin de communiquer, ou la personne est concentrée sur une seule tâche de communication.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>Soit la personne vit un conflit entre le besoin de communiquer et le fait de ne pas y être prête. Soit la communication manque, la profession ou le type de personnalité l&apos;exige, ou il n&apos;y a pas de priorités.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>Soit la personne vit un conflit très fort entre le besoin de communiquer et le fait de ne pas y être prête, soit elle est en état de panique ou de choc, sous un stress prolongé ou en fatigue chronique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>La personne est très fatiguée, peut-être épuisée sur le plan psycho-émotionnel, et n&apos;est pas prête à communiquer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>Soit le besoin de communiquer uniquement avec des proches (pas d&apos;envie de communiquer avec des inconnus), soit le besoin de communiquer avec un proche ou d&apos;aborder un sujet particulier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>Équilibre conscient-subconscient.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>La personne est dans un état d&apos;harmonie, un état calme&#xa0;: il n&apos;y a ni inquiétudes ni décisions qui demandent de l&apos;intuition.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>Soit la personne est anxieuse parce qu&apos;elle pressent un danger sans pouvoir déterminer d&apos;où il vient. Soit il y a trop d&apos;objets perturbants, ou la personne ne se sent pas en sécurité.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>Soit la personne éprouve une peur irrationnelle d&apos;un objet particulier, soit elle est fixée sur une décision à prendre sans données, soit elle a simplement besoin de repos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>concentration sur le besoin d&apos;anticiper les évolutions ou de prendre des décisions en situation d&apos;incertitude liée à la société ou aux tâches professionnelles (dirigeants, analystes, investisseurs, sauveteurs).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>La personne a besoin de se montrer en tant que spécialiste ou leader dans la sphère sociale. Cela accompagne un nouvel emploi ou un nouveau poste, une nouvelle école ou une nouvelle équipe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>Ou besoin de se prouver quelque chose à soi-même. La personne est très exigeante envers elle-même, ou souhaite prouver sa valeur à un proche.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>La personne est en paix avec elle-même et avec le monde. Aucun contrôle n&apos;est nécessaire, ou bien la personne contrôle une situation concrète.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>Le besoin de diriger et de contrôler dans la société. Il accompagne des fonctions officielles, ou le désir de contrôler ce qui est hors de portée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>Le besoin de diriger et de contrôler dans la famille. La personne contraint les autres, ou obtient les choses par un effort de volonté.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>Le besoin de communiquer avec la société. Il accompagne des fonctions officielles ou un besoin lié à la situation.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>La personne peut être sujette aux crises de panique. L&apos;état d&apos;anxiété est instable, ou la personnalité est très impressionnable.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>concentration sur le besoin d&apos;anticiper les évolutions ou de prendre des décisions en situation d&apos;incertitude liée à des objectifs personnels. Il peut aussi s&apos;agir du ressenti intuitif d&apos;un proche.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>Le niveau de concentration intellectuelle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>La personne est dans un état harmonieux, pleine de force. Elle n&apos;est pas engagée intellectuellement, ou elle est concentrée sur une seule tâche ou une idée maîtresse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>Soit la personne est de nature très mobile, incapable de se concentrer longtemps sur une seule tâche. Soit il y a plusieurs tâches intellectuelles également importantes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>La personne est dans un état de déconcentration, de distraction, dû à&#xa0;:&lt;br&gt;- un stress ou une panique&#x202f;;&lt;br&gt;- une maladie&#x202f;;&lt;br&gt;- des médicaments&#x202f;;&lt;br&gt;- une fatigue associée à des tâches urgentes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>La personne est très fatiguée et incapable de s&apos;engager dans des activités intellectuelles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Le besoin de concentration intellectuelle sur une tâche à des fins professionnelles ou socialement essentielles.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Le besoin de concentration intellectuelle sur une tâche à des fins personnelles, ou la mission passionne la personne.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>Le niveau de psychodynamique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>La psychodynamique est stable&#xa0;: un système nerveux stable et solide. La personne est dans un état harmonieux et satisfait, ou elle est concentrée sur un seul objectif.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>La psychodynamique est mobile. Causes possibles&#xa0;:&lt;br&gt;- beaucoup de petites tâches&#x202f;;&lt;br&gt;- trop de tâches&#x202f;;&lt;br&gt;- plusieurs tâches moyennement importantes&#x202f;;&lt;br&gt;- une fatigue mentale ou physique.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>La psychodynamique est instable. Labilité élevée. Système nerveux faible. La personne est très nerveuse, les motivations changent sans cesse, l&apos;anxiété est élevée ou la panique s&apos;installe.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>Caractéristiques neurodynamiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>La personne est dans un état équilibré. Elle se réalise facilement dans toute tâche qui lui est familière. Elle est capable aussi bien d&apos;une activité dynamique que d&apos;une activité demandant de la concentration.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>Prédominance des processus d&apos;excitation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>La personne est dans un état d&apos;hyperactivité et de forte excitation émotionnelle. Un travail posé et minutieux est impossible pour l&apos;instant&#x202f;; une activité physique intense aide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>La personne se mobilise facilement - elle passe aisément à l&apos;action. Les tâches actives lui viennent plus facilement que les tâches calmes, et le mouvement l&apos;aide à se concentrer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>Prédominance des processus d&apos;inhibition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>La personne est dans un état de forte inhibition. Il peut s&apos;agir d&apos;un état méditatif ou de concentration profonde, ou d&apos;une grande fatigue&#x202f;; une activité physique douce et les massages aident.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>La personne est portée vers une activité sédentaire demandant une concentration et une assiduité accrues. Elle travaille mieux au calme et a besoin de temps pour se mobiliser&#x202f;; un léger échauffement aide.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Les données d&apos;étalonnage n&apos;existent pas ou sont périmées. Veuillez procéder à l&apos;étalonnage.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>Environnement</translation>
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
        <translation>Importer</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Veuillez patienter. Évaluation du fond.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Posez votre &lt;b&gt;pouce droit (1R)&lt;/b&gt; sur l&apos;électrode.&lt;br /&gt;&lt;br /&gt;Appuyez ensuite sur le bouton &lt;b&gt;SCANNER&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>Ellipse vers le haut</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>Test de stress</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posez votre &lt;b&gt;pouce droit&lt;/b&gt; sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>Scan d&apos;un doigt</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>Veuillez choisir le doigt à scanner</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posez votre doigt sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>Série de scans</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>Infos sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Insérez le cylindre métallique dans la fenêtre de la lentille de l&apos;appareil et cliquez sur &lt;b&gt;Démarrer&lt;/b&gt;. Avant l&apos;étalonnage, nettoyez les surfaces en verre avec un chiffon sec.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>Choisir l&apos;appareil</translation>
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
        <translation>Étalonner</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>Le calcul et la visualisation ne sont pas disponibles en mode hors ligne. Effectuez le scan Tolvane hors ligne, puis connectez-vous au logiciel %1 pour voir les résultats.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posez l&apos;objet sur la lentille de l&apos;appareil, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Veuillez patienter. Cela peut prendre quelques instants.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>Impossible de trouver votre appareil %1&#x202f;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>Veuillez brancher l&apos;appareil sur votre ordinateur maintenant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>Échec de l&apos;étalonnage&#x202f;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Vérifiez la position du cylindre métallique et les deux extrémités du câble d&apos;étalonnage, puis réessayez. Si ce message réapparaît, contactez votre revendeur.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>Préparation de vos résultats</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>Recalcul des doigts</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Veuillez retirer l&apos;insert cylindrique métallique, aérer la zone autour de l&apos;électrode en verre, puis remettre l&apos;insert cylindrique métallique en place.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Le cycle suivant démarre dans %n seconde</numerusform>
            <numerusform>Le cycle suivant démarre dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>Choisissez le dossier contenant les images des doigts</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Scan terminé. Cliquez sur &lt;b&gt;Analyser&lt;/b&gt; pour l&apos;envoyer.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>Veuillez patienter %n seconde...</numerusform>
            <numerusform>Veuillez patienter %n secondes...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>Le scan n&apos;a pas pu être envoyé au serveur. Il est conservé sur cet ordinateur et pourra être envoyé plus tard depuis la page &lt;b&gt;Envoyer&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Erreur lors du calcul des données. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>Ventilateur (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Posez sur la lentille de l&apos;appareil le doigt suivant&#xa0;: &lt;b&gt;%1&lt;/b&gt;, puis appuyez sur la barre d&apos;espace ou cliquez sur &lt;b&gt;Scanner&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>Arrêter le scan&#x202f;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>Rien n&apos;a encore été enregistré. Arrêter le scan sans résultat&#x202f;?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Veuillez saisir une étiquette</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>Changer le doigt actuel et recalculer&#x202f;?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>Retirer l&apos;image du doigt&#x202f;?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>Étalonnage terminé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>L&apos;appareil a été réinitialisé.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>Aucun étalonnage nécessaire</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>Annuler la série ? Les images capturées seront perdues.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>L&apos;image enregistrée d&apos;une prise n&apos;a pas pu être mesurée, son point manque donc dans la série.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>Images encore nécessaires pour &lt;b&gt;Analyser&lt;/b&gt; : %1</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>Nouveau scan</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>Mode hors ligne</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. Saisissez le nom de la personne ou de l&apos;environnement&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Saisissez le nom, la date de naissance et le sexe d&apos;un utilisateur existant exactement comme ils figurent dans votre compte. Si des informations sont saisies dans les champs «&#xa0;Travailler hors ligne&#xa0;» pour un nouvel utilisateur, un nouveau profil sera créé automatiquement lors de la prochaine connexion.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>Commencez à taper...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. Choisissez le type de scan&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>Test de stress</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>Scan d&apos;un doigt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>Importer un ancien scan</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>Saisissez le nom du scan ou du lieu&#xa0;:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Le scan a été enregistré. Pour voir les résultats, connectez-vous au logiciel et cliquez sur &lt;b&gt;Envoyer&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>Veuillez arrêter le scan.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Les images ont été enregistrées dans le dossier %1.</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>Doigts</translation>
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
        <translation>Enregistrer en image</translation>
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
        <translation>Enregistrer toutes les images</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(statistiques)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>Choisissez un dossier où enregistrer les images</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>Zone abdominale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>Glandes surrénales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Appendice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>Cæcum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>Canine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Canine (inférieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Canine (inférieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Canine (supérieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>Système cardiovasculaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Zone cérébrale (cortex)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Zone cérébrale (vaisseaux)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>Coccyx</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Coccyx, zone du petit bassin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Coccyx, zone du petit bassin, prostate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>Côlon - ascendant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>Côlon - descendant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>Côlon - sigmoïde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>Côlon - transverse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>Vaisseaux coronaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>Système digestif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>Duodénum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Oreilles, nez, sinus maxillaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>Système endocrinien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>Épiphyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>Yeux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Première incisive (centrale supérieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Deuxième incisive (latérale supérieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Première incisive (centrale supérieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>Première molaire (inférieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>Première molaire (supérieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>Première molaire (inférieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>Première molaire (supérieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Première prémolaire (inférieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Première prémolaire (1re supérieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Première prémolaire (inférieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Première prémolaire (1re supérieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>Vésicule biliaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>Hypothalamus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Iléon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>Système immunitaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>Incisive (centrale inférieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Incisive (latérale inférieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Incisive (centrale inférieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>Mâchoire, dents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>Jéjunum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Kapha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>Reins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Œil gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>Rein gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>Foie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>Glandes mammaires (chez la femme), système respiratoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Glandes mammaires, système respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>Appareil locomoteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>Système nerveux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>Pancréas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>Pancréas, rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Pitta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>Hypophyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>Prostate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>Prostate (chez l&apos;homme)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Rectum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>Système respiratoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>Système respiratoire (gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>Système respiratoire (droit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>Œil droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>Rein droit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>Sacrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>Sacrum, prostate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Deuxième incisive (latérale inférieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Deuxième incisive (latérale supérieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>Deuxième molaire (inférieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>Deuxième molaire (supérieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>Deuxième molaire (inférieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>Deuxième molaire (supérieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Deuxième prémolaire (inférieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Deuxième prémolaire (2e supérieure gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Deuxième prémolaire (inférieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Deuxième prémolaire (2e supérieure droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>Colonne vertébrale - zone cervicale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>Colonne vertébrale - zone lombaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>Colonne vertébrale - zone thoracique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>Rate, pancréas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Troisième molaire (dent de sagesse)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>Zone thoracique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>Zone thoracique (gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>Zone thoracique (droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>Gorge, larynx, trachée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>Glande thyroïde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>Système urogénital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>Système urogénital (gauche)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>Système urogénital (droit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Vata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>Yang de la vessie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la vésicule biliaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>Yang du gros intestin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>Yang de l&apos;intestin grêle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>Yang de l&apos;estomac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>Yang du triple réchauffeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>Yin du cœur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>Yin des reins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>Yin du foie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>Yin des poumons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>Yin du péricarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>Yin de la rate</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>Yin du cœur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- le système cardiovasculaire&lt;br /&gt;- le cortex cérébral&lt;br /&gt;- l&apos;hypothalamus et l&apos;hypophyse&lt;br /&gt;- les organes végétatifs&lt;br /&gt;- la transpiration et l&apos;odorat&lt;br /&gt;- activité maximale 11-13 h, activité minimale 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;Le méridien du cœur gouverne le sang et les vaisseaux et est la demeure de l&apos;esprit&#xa0;: il régit la conscience, la mémoire, la pensée et le sommeil, et se manifeste dans le teint du visage et dans la langue.&lt;br /&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; palpitations, douleurs thoraciques, essoufflement, mains froides, sueurs nocturnes, sommeil agité, sécheresse de la gorge.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; anxiété, excitabilité, manque de joie, agitation, difficulté à exprimer l&apos;amour et à nouer des liens avec les autres.&lt;br /&gt;En état d&apos;équilibre, la personne est calme et joyeuse, pense clairement, dort bien et est ouverte à des relations chaleureuses avec les autres.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>Yin des poumons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>Phase&#xa0;: Métal&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- la circulation des liquides et de l&apos;énergie&lt;br /&gt;- l&apos;élimination des toxines et du mucus par les poumons et la peau&lt;br /&gt;- l&apos;état de la peau et des cheveux&lt;br /&gt;- une partie du système nerveux parasympathique&lt;br /&gt;- activité maximale 3-5 h, activité minimale 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; toux, rhumes fréquents, essoufflement, peau sèche ou irritée, voix faible, transpiration au moindre effort.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; tristesse, chagrin auquel on s&apos;accroche, sentiment de vide, difficulté à lâcher prise sur le passé.&lt;br /&gt;En état d&apos;équilibre, la respiration est libre et profonde, la peau est nette et la personne accepte les changements et les pertes avec sérénité.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>Yin du foie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>Phase&#xa0;: Bois&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- le métabolisme et la régénération&lt;br /&gt;- l&apos;équilibre énergétique du corps&lt;br /&gt;- la circulation et le stockage du sang&lt;br /&gt;- les tendons et les ligaments&lt;br /&gt;- une partie des yeux et du cerveau sous-cortical&lt;br /&gt;- activité maximale 1-3 h, activité minimale 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; maux de tête, tensions dans les muscles et les tendons, yeux fatigués ou secs, troubles digestifs, cycles irréguliers, réveils nocturnes.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; irritabilité, colère, impatience, frustration, changements d&apos;humeur soudains.&lt;br /&gt;En état d&apos;équilibre, la personne est souple, planifie et décide avec aisance et affronte les obstacles avec patience.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>Yin de la rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>Phase&#xa0;: Terre&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- la digestion et l&apos;assimilation des aliments&lt;br /&gt;- la distribution de l&apos;énergie des aliments&lt;br /&gt;- le transport des liquides&lt;br /&gt;- le sang et les muscles&lt;br /&gt;- les hormones anabolisantes&lt;br /&gt;- activité maximale 9-11 h, activité minimale 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; ballonnements, manque d&apos;appétit ou envie de sucré, selles molles, lourdeur des membres, fatigue après les repas, œdèmes.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; inquiétude, rumination, excès de réflexion, tendance à prendre soin des autres en s&apos;oubliant soi-même.&lt;br /&gt;En état d&apos;équilibre, la digestion est bonne, les muscles sont fermes et la personne pense de façon pratique et se sent centrée.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>Yin des reins</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>Phase&#xa0;: Eau&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- les fonctions urogénitales&lt;br /&gt;- les os et le tissu nerveux&lt;br /&gt;- la reproduction&lt;br /&gt;- le méridien gauche est davantage lié à l&apos;équilibre hydrique, le droit aux fonctions hormonales&lt;br /&gt;- activité maximale 17-19 h, activité minimale 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; douleurs dans le bas du dos et les genoux, mictions fréquentes, pieds froids, bourdonnements d&apos;oreilles, fatigue précoce, os fragiles.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; peur, insécurité, manque de volonté, sentiment d&apos;épuisement.&lt;br /&gt;En état d&apos;équilibre, la personne a de l&apos;endurance et de la volonté, se sent en sécurité et conserve une bonne réserve d&apos;énergie.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>Yin du péricarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- la régulation du système cardiovasculaire&lt;br /&gt;- les processus anaboliques&lt;br /&gt;- l&apos;état des vaisseaux&lt;br /&gt;- activité maximale 19-21 h, activité minimale 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; oppression thoracique, rythme cardiaque irrégulier, tension artérielle instable, paumes chaudes, mauvaise circulation.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; vulnérabilité, repli sur soi vis-à-vis des autres, difficulté à faire confiance, réactions émotionnelles excessives.&lt;br /&gt;En état d&apos;équilibre, la personne protège son cœur sans le fermer et garde des limites saines dans ses relations.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>Yang de l&apos;intestin grêle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- la digestion dans le duodénum et l&apos;intestin grêle&lt;br /&gt;- l&apos;absorption de l&apos;eau&lt;br /&gt;- une partie du système nerveux sympathique&lt;br /&gt;- activité maximale 13-15 h, activité minimale 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; douleurs abdominales, mauvaise absorption des aliments, tensions dans la nuque et les épaules, troubles de l&apos;audition.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; confusion, difficulté à distinguer l&apos;important de l&apos;accessoire, indécision.&lt;br /&gt;En état d&apos;équilibre, la personne juge avec clarté, trie bien ses impressions et retire des aliments et de l&apos;expérience ce qui lui est utile.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>Yang du gros intestin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>Phase&#xa0;: Métal&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- l&apos;élimination des déchets et du mucus&lt;br /&gt;- une participation au travail du système urogénital&lt;br /&gt;- activité maximale 5-7 h, activité minimale 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; constipation ou diarrhée, ballonnements, éruptions cutanées, maux de dents, douleurs dans les épaules et les bras.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; attachement aux choses, aux personnes et aux vieilles habitudes, rigidité, attitude critique.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>Yang de la vésicule biliaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>Phase&#xa0;: Bois&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- les fonctions de la vésicule biliaire&lt;br /&gt;- une partie du cerveau sous-cortical&lt;br /&gt;- activité maximale 23-1 h, activité minimale 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; maux de tête aux tempes, goût amer dans la bouche, mauvaise digestion des graisses, raideur des hanches et des flancs.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; indécision, rancœur, manque de courage pour agir.&lt;br /&gt;En état d&apos;équilibre, la personne décide vite et agit avec courage et discernement.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>Yang de l&apos;estomac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>Phase&#xa0;: Terre&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- les fonctions de l&apos;estomac&lt;br /&gt;- le métabolisme du tissu conjonctif&lt;br /&gt;- activité maximale 7-9 h, activité minimale 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; brûlures d&apos;estomac, nausées, éructations, appétit excessif ou insuffisant, douleurs dans le haut de l&apos;abdomen.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; inquiétude, nervosité, insatisfaction, besoin de réconfort par la nourriture.&lt;br /&gt;En état d&apos;équilibre, la digestion est régulière et la personne se sent nourrie et satisfaite.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>Yang du triple réchauffeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>Phase&#xa0;: Feu&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- la récupération et la distribution de l&apos;énergie&lt;br /&gt;- les processus cataboliques&lt;br /&gt;- le système hormonal&lt;br /&gt;- activité maximale 21-23 h, activité minimale 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; dérèglement de la température corporelle, œdèmes, fluctuations hormonales, immunité faible, troubles de l&apos;oreille.&lt;br /&gt;En état d&apos;équilibre, les parties haute, moyenne et basse du corps fonctionnent ensemble, et la chaleur et les liquides sont répartis uniformément.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>Yang de la vessie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>Phase&#xa0;: Eau&lt;br /&gt;Gouverne&#xa0;:&lt;br /&gt;- le travail conjoint avec les reins&lt;br /&gt;- activité maximale de 15 h à 17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Déséquilibres physiques&#xa0;:&lt;/b&gt; mictions fréquentes ou douloureuses, douleurs dorsales le long de la colonne vertébrale, raideur de la nuque, maux de tête à l&apos;arrière du crâne.&lt;br /&gt;&lt;b&gt;Déséquilibres émotionnels&#xa0;:&lt;/b&gt; agitation, jalousie, rancunes anciennes, peur de l&apos;avenir.&lt;br /&gt;En état d&apos;équilibre, la personne est à l&apos;aise, s&apos;adapte au changement et garde un flux d&apos;énergie régulier tout au long de la journée.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>Informations</translation>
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
        <translation>Format de page</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>Gauche</translation>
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
        <translation>Haut</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>Afficher les numéros de page</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>Position verticale</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>Position horizontale</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 pouces)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 pouces</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>Choisir une image</translation>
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
        <translation>Doigts</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>Analyse énergétique du scan</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(paramètres)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(analyse énergétique du scan)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(doigts)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>Ennéagramme</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>Veuillez cocher au moins une option</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Doshas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>Yin Yang</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>Organes et systèmes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>Doigts et secteurs</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>Produits recommandés</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>Liste vide</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>Programme de mise à jour</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom du fichier&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nom&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sexe&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Date de naissance&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Créé&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Modifié&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Général&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Informations sur l&apos;utilisateur&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ajouter une note&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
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
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 a besoin d&apos;espace libre supplémentaire. Veuillez libérer de l&apos;espace disque en supprimant les fichiers anciens ou inutiles.

Espace libre %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>Le tableau n&apos;a pas pu être écrit dans le fichier choisi.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé. L&apos;adresse est :</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="-53"/>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bytes</source>
        <translation>octets</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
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
        <translation>Erreur</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Reliure sur le bord long</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Reliure sur le bord court</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Impression recto verso</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>Choisir...</translation>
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
        <translation>Plus...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>Appareil déconnecté</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>Connexion à l&apos;hôte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>Connexion à distance établie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>Connexion à distance fermée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>Erreur de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>Lecture d&apos;octets... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>Écriture d&apos;octets... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>Définition des paramètres de traitement d&apos;image...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>Paramètres de traitement d&apos;image refusés</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>Le relais de réglage est injoignable. Le programme continue d&apos;essayer, de moins en moins souvent.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_fr.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_fr.html</translation>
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
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>Redimensionner l&apos;image</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>G</translation>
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
        <translation>Le service est occupé, veuillez réessayer dans un instant.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>Toutes les secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>Toutes les 2 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>Toutes les 3 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>Toutes les 4 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>Toutes les 5 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>Toutes les 10 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>Toutes les 20 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>Toutes les 30 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>Toutes les 60 secondes</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Impossible de créer le scan sur le serveur, veuillez contacter l&apos;administrateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Erreur de connexion au serveur.
Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>L&apos;image du doigt n&apos;a pas pu être enregistrée sur cet ordinateur. Libérez de l&apos;espace disque et scannez à nouveau le doigt.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>La vidéo de ce scan ne peut pas être écrite et ne sera pas conservée.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>Choisir l&apos;appareil</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>Choisir dans la liste&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>Appareil sélectionné&#xa0;:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>Veuillez choisir un appareil adapté</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>Saisissez le nom du dossier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>Veuillez choisir un dossier valide</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>Grandes icônes de barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>Chakras</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>Centres nerveux</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>Vue colorée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>Vue simplifiée</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>Paramètres des courbes</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>Graduation</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>Précision</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>Afficher les points</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>Onglets principaux</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>Onglets de comparaison</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>Couleur des étiquettes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>Couleur de sélection</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>Partager l&apos;image</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>Veuillez saisir une adresse e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>Veuillez saisir l&apos;adresse e-mail du destinataire.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>Erreur lors du partage.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>Message envoyé.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
</context>
<context>
    <name>SingleExperimentWindow</name>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.ui" line="+37"/>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>Petit éditeur</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>Choisir la police</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>Mode de vie</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>Liste vide</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Bas</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>Échelle automatique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>Biorythmes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>Régler l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>Non envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>Envoi...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>Scans hors ligne</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Erreur de connexion au serveur. Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Supprimer le scan&#x202f;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>Erreur lors du chargement du fichier %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Identifiant ou mot de passe non valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>Mot de passe incorrect, veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Les données du scan étaient erronées et ne peuvent pas être calculées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>Veuillez vérifier la connexion Internet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>Les images de %1 n&apos;ont pas pu être enregistrées sur cet ordinateur. Veuillez libérer de l&apos;espace disque et réessayer.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>Analyse énergétique du scan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>Vertèbres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>Scan complet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>Test de stress</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>Un doigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>Exporter les images</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>Veuillez patienter pendant l&apos;export des images</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>Choisissez un dossier où enregistrer la vidéo</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>Ces vidéos n&apos;ont pas pu être enregistrées dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Erreur lors de l&apos;export des images du fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>Supprimer le fichier&#x202f;?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Nombre total de fichiers&#xa0;: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Espace libre&#xa0;: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Fichiers %1 (*.vdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>Affichage du doigt</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Afficher l&apos;image d&apos;origine</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Palette énergétique</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Palette de contraste</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Afficher les secteurs</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Afficher les contours</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>Dimensions de l&apos;ellipse</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Rayon du cercle intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>Surface (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Énergie (C), ×10&lt;sup&gt;-2&lt;/sup&gt; joules</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Intensité moyenne de la lueur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Bruit intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Bruit intérieur, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Longueur du contour intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Rayon du contour intérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Longueur du contour extérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Rayon du contour extérieur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Coefficient d&apos;entropie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Coefficient de forme</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>Paramètres du spectre</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>Intensité maximale</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Intensité minimale&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Intensité moyenne&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Intensité de crête&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Largeur du spectre&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Position de l&apos;histogramme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>Nombre de pixels&#xa0;:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>ID de la puce</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>Niveau de noir</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>Énergie de décharge</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>Niveau de puissance</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>Avance</translation>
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
        <translation>Spectre</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>Isoligne</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>Informations sur l&apos;appareil</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>Tous les secteurs</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>Enregistrer l&apos;image du doigt</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>Fichiers PNG (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Surface&lt;/b&gt; - quantité de quanta de lumière émis par le sujet, en unités informatiques (pixels).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Surface (C)&lt;/b&gt; - rapport entre la surface de la lueur ou du tessagramme et la surface de la lueur du cylindre d&apos;étalonnage (pour un secteur ou l&apos;image entière).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Surface normalisée &lt;/b&gt;- rapport entre la surface du tessagramme et la surface de l&apos;ovale intérieur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Intensité&lt;/b&gt; - énergie moyenne de l&apos;émission lumineuse, en unités informatiques.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Bruit intérieur&lt;/b&gt; - quantité de lumière dans le contour intérieur du tessagramme, caractéristique de l&apos;activité de l&apos;organisme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Énergie&lt;/b&gt; - énergie de la lumière en 10&lt;sup&gt;-2&lt;/sup&gt; joules.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Énergie (C)&lt;/b&gt; - énergie corrigée selon la taille angulaire des secteurs.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;CE (coefficient d&apos;entropie)&lt;/b&gt; - rapport entre le contour extérieur et le contour intérieur du tessagramme.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;CF (coefficient de forme)&lt;/b&gt; - calculé selon la formule&#xa0;: CF = aL&lt;sup&gt;2&lt;/sup&gt;/S, où L est la longueur du contour extérieur du tessagramme et S la surface du tessagramme.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Normes des paramètres calculés pour un secteur ou l&apos;image entière.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>Énergie (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>Très faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>Accru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Tapez pour rechercher...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>Rechercher vers l&apos;avant</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>Rechercher vers l&apos;arrière</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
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
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Supprimer l&apos;étiquette&#x202f;?</translation>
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
        <translation>&lt;b&gt;%1 :&lt;/b&gt; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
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
        <translation>joules</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>Équilibre</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Veuillez saisir un nom</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Vérifiez la position verticale de la ligne bleue des doigts suivants&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Une partie de la lueur du doigt est coupée&#x202f;! Rapprochez du centre du cadre de l&apos;image les doigts suivants&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>gauche et droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Vérifiez que les deux doigts sont bien positionnés&#xa0;: la taille des images est trop différente.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>Vérifiez que ces deux doigts sont appuyés avec la même force et bien positionnés (%1 et %2)&#xa0;: la taille des images est trop différente.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Vérifiez la pression et la bonne position des doigts des deux mains sur l&apos;électrode. L&apos;ellipse inscrite du pouce ne doit pas être plus petite que celle des autres doigts.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Vérifiez la pression et la bonne position des doigts de la main gauche sur l&apos;électrode. L&apos;ellipse inscrite du pouce ne doit pas être plus petite que celle des autres doigts.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Vérifiez la pression et la bonne position des doigts de la main droite sur l&apos;électrode. L&apos;ellipse inscrite du pouce ne doit pas être plus petite que celle des autres doigts.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Vérifiez la pression et la bonne position de l&apos;index, du majeur et de l&apos;annulaire des deux mains sur l&apos;électrode. Les ellipses inscrites doivent être presque de même taille.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Vérifiez la pression et la bonne position de l&apos;index, du majeur et de l&apos;annulaire de la main gauche sur l&apos;électrode. Les ellipses inscrites doivent être presque de même taille.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Vérifiez la pression et la bonne position de l&apos;index, du majeur et de l&apos;annulaire de la main droite sur l&apos;électrode. Les ellipses inscrites doivent être presque de même taille.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Vérifiez la pression et la bonne position des doigts des deux mains sur l&apos;électrode. L&apos;ellipse inscrite de l&apos;auriculaire ne doit pas être plus grande que celle des autres doigts.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Vérifiez la pression et la bonne position des doigts de la main gauche sur l&apos;électrode. L&apos;ellipse inscrite de l&apos;auriculaire ne doit pas être plus grande que celle des autres doigts.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Vérifiez la pression et la bonne position des doigts de la main droite sur l&apos;électrode. L&apos;ellipse inscrite de l&apos;auriculaire ne doit pas être plus grande que celle des autres doigts.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fichiers de type :</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fic&amp;hiers cachés</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
</TS>
