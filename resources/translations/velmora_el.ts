<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> ώρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> λεπτό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> δευτερόλεπτο</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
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
        <translation>Στρες</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>Υπεροχή αριστερής ενέργειας</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>Υπεροχή δεξιάς ενέργειας</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>Ανθεκτικότητα</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>Ενέργεια Α</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>Ενέργεια Δ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>Συντελεστής μορφής Α</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>Συντελεστής μορφής Δ</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία (αριστερά)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>Αριθμός οργάνων σε ανισορροπία (δεξιά)</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Ισορροπία συμπαθητικού/παρασυμπαθητικού</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Πολύ υψηλό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Υπερβολικό</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Μειωμένη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Αυξημένη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Μέτρια</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Μέσο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Φυσιολογικό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Υψηλό</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Μειωμένο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Βέλτιστο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Αυξημένο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Υψηλό</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των ρυθμίσεων από το %1. Το πρόγραμμα συνεχίζει με τις προεπιλεγμένες ρυθμίσεις του και αφήνει το αρχείο όπως είναι. Οι αλλαγές που γίνονται τώρα δεν θα διατηρηθούν.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων στο %1. Οι αλλαγές που γίνονται τώρα θα χαθούν όταν κλείσει το πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>Λεπτομέρειες ενεργειακής προβολής</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Τοποθετήστε τον δείκτη πάνω σε κάθε εικόνα ενεργειακής προβολής για να επιλέξετε όργανο ή σύστημα.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (τομέας: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>Προβολή ισορροπημένης κατάστασης</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>Πριν - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>Μετά - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>Τοποθετήστε τον δείκτη πάνω σε κάθε τσάκρα για να δείτε την περιγραφή</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(τσάκρας)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>Όλα τα συστήματα</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>Εμφάνιση από</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>έως</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>Επεξεργαστής σεναρίων</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>Πηγαίος κώδικας</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>Πληκτρολογήστε για αναζήτηση παραμέτρου...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>Εκτέλεση όλων</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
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
        <translation>Το έγγραφο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>Άνοιγμα σεναρίου</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>Σενάρια (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Δεν ήταν δυνατή η εγγραφή στο αρχείο «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>Αποθήκευση σεναρίου</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>Το σενάριο διακόπηκε μετά από εκτέλεση %n δευτερολέπτου.</numerusform>
            <numerusform>Το σενάριο διακόπηκε μετά από εκτέλεση %n δευτερολέπτων.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Μη διαχειρισμένη εξαίρεση στη γραμμή %1: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Αποτελέσματα για %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Η βαθμονόμηση απέτυχε. Ελέγξτε τη σύνδεση του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν το πρόβλημα παραμένει, επικοινωνήστε με τον τοπικό αντιπρόσωπο.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Λανθασμένη θέση του κυλίνδρου τιτανίου.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>Δεν είναι δυνατή η βαθμονόμηση της συσκευής.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>Ο προσομοιωτής συσκευής δεν χρειάζεται βαθμονόμηση: δεν έχει ισχύ προς ρύθμιση.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>Ρυθμίσεις λήψης</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>Θέση έλλειψης</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>Επαναφορά θέσης έλλειψης</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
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
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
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
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Συντελεστής μορφής</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>Ακτίνα περιοχής ανάλυσης</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>Λίστα καρτελών</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>Προσθήκη καρτέλας</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>Φιλτράρισμα κατά ετικέτα</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Επικόλληση σάρωσης</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>Χωρίς ετικέτα</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>Κενή ετικέτα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Επεξεργασία ετικετών...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Διαγραφή του χρήστη &lt;b&gt;%1&lt;/b&gt;;</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>Α</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>Γ</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>Αριθμός τσάκρας</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>Όνομα τσάκρας</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>Όνομα κέντρου</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>Προβολή στο φυσικό επίπεδο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>Λέξεις-κλειδιά</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>Στοιχείο</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>Ελεγχόμενη αίσθηση</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>Ψυχολογικές πτυχές</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>Σωματικές πτυχές</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>Λειτουργικές εκδηλώσεις</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>Αποτέλεσμα της εργασίας με την τσάκρα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>Εναλλακτικό χρώμα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>Μουλαντάρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>Κέντρο νευρικού συστήματος 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Γη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>ενέργεια της Γης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Απόληξη της σπονδυλικής στήλης μεταξύ πρωκτού και γεννητικών οργάνων, περιοχή του περινέου</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>ζωτική δύναμη, ισχύς, αντοχή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>όσφρηση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>ασφάλεια, σύνεση, υπομονή, επαγρύπνηση, ιδιοτέλεια, αυτοάμυνα, αγώνας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>επινεφρίδια, σκελετός, σπονδυλική στήλη, νωτιαίος μυελός, νεφρά, ορθό έντερο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>αναπαραγωγικά συστήματα, περιοχή της λεκάνης, γεννητικά όργανα, σεξουαλική ικανότητα και λειτουργίες των υγρών</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>κινητικές λειτουργίες, αντοχή, σωματική δύναμη, αντίσταση στο κρύο και την κόπωση, αίσθηση του σώματος για το ίδιο του το βάρος</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>ενισχυμένη ανοσία, αισιοδοξία, αίσθημα σταθερότητας και σταθερού εδάφους κάτω από τα πόδια</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Σβαντιστάνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>Κέντρο νευρικού συστήματος 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Νερό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>ενέργεια της ζωής</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>4-6 cm κάτω από τον ομφαλό, στο ύψος του ηβικού οστού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>ελκυστικότητα, υλική δημιουργικότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>γεύση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>πάθος, αυτοεκτίμηση, φόβος, εξουσία, επιθετικότητα, περιφρόνηση, εγωισμός, φειδωλότητα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>πεπτική οδός, έντερα, ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>επινεφρίδια, οστά, δόντια, νύχια. Ελέγχει επίσης το αίμα, τα νεφρά και την ουροδόχο κύστη</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>πέψη και απορρόφηση, ισοζύγιο νερού και αλάτων, αναπαραγωγικές λειτουργίες, αισθησιακότητα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>βελτιωμένη πέψη, ζωτικότητα, χαρά της ζωής, ισορροπημένη συναισθηματική κατάσταση</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Μανιπούρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>Κέντρο νευρικού συστήματος 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Φωτιά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>ηθική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>5-7 cm πάνω από τον ομφαλό, ηλιακό πλέγμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>θέληση, επιμονή, δύναμη, αποφασιστικότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>όραση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>αυτοέκφραση, αυτοεπιβεβαίωση, θάρρος, συναισθηματικότητα, ενθουσιασμός, πονηριά, φόβος</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>στομάχι, πάγκρεας, απεκκριτικοί αδένες, ήπαρ, ηλιακό πλέγμα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>πάγκρεας, ήπαρ, πεπτικό σύστημα, σπλήνα, χοληδόχος κύστη και οσφυϊκή χώρα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>μεταβολισμός, πέψη, ρύθμιση της θερμοκρασίας του σώματος, σωματική δραστηριότητα και ικανότητα για εργασία</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>αυτοπεποίθηση, προσήλωση στον στόχο, σταθερή διάθεση, σταθερός μεταβολισμός</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Αναχάτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>Κέντρο νευρικού συστήματος 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Αέρας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>αγάπη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>κέντρο του θώρακα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>αγάπη, καλοσύνη, συμπόνια, αρμονία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>όργανα αφής</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>υποχρέωση, ευθύνη, ενσυναίσθηση, αγάπη για τον πλησίον, αναποφασιστικότητα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>καρδιαγγειακό σύστημα, κυκλοφορία του αίματος, πνεύμονες, θυρεοειδής αδένας, μαστικοί αδένες</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>κυκλοφορία του αίματος, καρδιακός ρυθμός, βάθος αναπνοής, ρύθμιση της αρτηριακής πίεσης</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>ηρεμία, ανοιχτότητα προς τους άλλους, αρμονικός καρδιακός ρυθμός, ευκολότερη αναπνοή</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Βισούντα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>Κέντρο νευρικού συστήματος 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>γαλάζιο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>Αιθέρας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>δημιουργικότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>βάση του λαιμού, θύμος αδένας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>δημιουργικότητα, αρμονία, αυτοκυριαρχία, αυτοπραγμάτωση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>ακοή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>συναίσθημα, έμπνευση, δημιουργία, κοινωνικότητα, συναισθηματική-πνευματική δραστηριότητα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>νωτιαίος μυελός, λάρυγγας, αυχένας, οισοφάγος, καρδιά, πνεύμονες</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>θυρεοειδής, αυχένας, λάρυγγας, φωνή, αεραγωγοί, άνω τμήμα πνευμόνων, διάθεση και ενέργεια</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>αναπνοή, κατάποση, ομιλία και φωνή, ορμόνες του θυρεοειδούς αδένα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>καθαρή και σίγουρη ομιλία, ευκολία αυτοέκφρασης, πιο σταθερός μεταβολισμός</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Άτζνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>Κέντρο νευρικού συστήματος 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>Φως</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>νους, διαίσθηση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>το κέντρο του εγκεφάλου, επίφυση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>σοφία, θέληση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>διαίσθηση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>λογική, θέληση, διάνοια, συλλογισμός, ενσυναίσθηση, έμπνευση, κατευθυντικότητα, ανάλυση, φαντασία</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>εγκέφαλος, υπόφυση, υποθάλαμος, κεφάλι, νευρικό σύστημα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>υπόφυση και επίφυση, ενδοκρινικό σύστημα, αριστερό ημισφαίριο του εγκεφάλου, μύτη, μάτια, κόλποι, νευρικό σύστημα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>συγκέντρωση, μνήμη, ρυθμός ύπνου, συντονισμός των αισθήσεων</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>διαύγεια σκέψης, καλύτερη μνήμη, βαθύς ύπνος, ισχυρότερη διαίσθηση</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Σαχασράρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>Κέντρο νευρικού συστήματος 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>ιώδες</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>θέληση, συνείδηση, δημιουργικότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>κορυφή του κεφαλιού, κορυφή κρανίου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>κοσμική αντίληψη, υπερσυνείδηση, ενότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>συλλογικός νους</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>πνευματικότητα, σοφία, φώτιση, αυτοπραγμάτωση, ανιδιοτέλεια, ακεραιότητα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>εγκέφαλος, επίφυση, δέρμα, αναπαραγωγή, ορμονική ισορροπία</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>υποθάλαμος, εγκέφαλος, δεξί ημισφαίριο του εγκεφάλου, υπόφυση, κεντρικό νευρικό σύστημα, υποσυνείδητη λειτουργία</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>ρύθμιση του νευρικού και του ορμονικού συστήματος, ρυθμός ύπνου και εγρήγορσης, γενική ζωτικότητα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>εσωτερική γαλήνη, αίσθηση σκοπού, ισορροπημένες ορμόνες, βαθύτερη ξεκούραση</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - επιβίωση, ασφάλεια και ζωτικότητα του σώματος. Ακραία εσωστρέφεια: άγχος, δυσπιστία, φόβος της αλλαγής, απόσυρση στον εαυτό. Ακραία εξωστρέφεια: απληστία, επιθετικότητα, ισχυρογνωμοσύνη, επιδίωξη κατοχής και κυριαρχίας.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - ηδονή, σεξουαλικότητα και χαρά της ζωής. Ακραία εσωστρέφεια: ενοχή, καταπιεσμένες επιθυμίες, συναισθηματική ψυχρότητα. Ακραία εξωστρέφεια: εξάρτηση από την ηδονή, ζήλια, χειραγώγηση των άλλων.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - θέληση, δύναμη και αυτοεκτίμηση. Ακραία εσωστρέφεια: αμφιβολία για τον εαυτό, αναποφασιστικότητα, φόβος αποτυχίας. Ακραία εξωστρέφεια: ανάγκη ελέγχου, θυμός, φιλοδοξία με κάθε τίμημα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - αγάπη, συμπόνια και σχέσεις με τους άλλους. Ακραία εσωστρέφεια: μοναξιά, πικρία, φόβος της εγγύτητας. Ακραία εξωστρέφεια: αυτοθυσία, κτητική αγάπη, εξάρτηση από την επιδοκιμασία των άλλων.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - επικοινωνία, αυτοέκφραση και δημιουργικότητα. Ακραία εσωστρέφεια: ντροπαλότητα, δυσκολία να εκφραστεί κανείς, ανέκφραστα συναισθήματα. Ακραία εξωστρέφεια: πολυλογία, αλαζονεία, αδυναμία να ακούσει.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - διάνοια, διαίσθηση και ενόραση. Ακραία εσωστρέφεια: σύγχυση, ονειροπόληση, φυγή από την πραγματικότητα. Ακραία εξωστρέφεια: δογματισμός, ψυχρή λογική, μισαλλοδοξία απέναντι σε άλλες απόψεις.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - πνευματικότητα, νόημα της ζωής και ενότητα με τον κόσμο. Ακραία εσωστρέφεια: απάθεια, αίσθημα κενού, απώλεια νοήματος. Ακραία εξωστρέφεια: φανατισμός, αποκοπή από την καθημερινή ζωή, αίσθημα ότι κανείς είναι εκλεκτός.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>Κέντρα του αυτόνομου νευρικού συστήματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>Όργανα και συστήματα υπό έλεγχο:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>Ψυχοσωματική ερμηνεία των τσάκρας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>Η προβολή τσάκρας δείχνει τα ενεργειακά κέντρα του σώματος. Το μέγεθος ενός κέντρου είναι το ενεργειακό επίπεδο των τομέων που ανήκουν σε αυτό· η ισορροπία του είναι η διαφορά μεταξύ των ενεργειών των αριστερών και των δεξιών τομέων του.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>Οι τομείς των τσάκρας ακολουθούν την παράδοση της αγιουρβεδικής ιατρικής και διαφέρουν από τους τομείς των εικόνων των δακτύλων.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>Στο γράφημα ο γκρι ή πράσινος διάδρομος περιέχει τις βέλτιστες τιμές, ο κίτρινος διάδρομος τιμές που χρειάζονται προσοχή και ο κόκκινος διάδρομος τιμές μακριά από το βέλτιστο.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>Η αριστερή πλευρά της οθόνης αντιστοιχεί στην κοινωνική ζωή και την εξωστρέφεια, η δεξιά πλευρά στην ιδιωτική ζωή και την εσωστρέφεια.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>Αποθήκευση μουσικής</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της μουσικής στο %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της μουσικής, επειδή δεν ήταν δυνατή η ανάγνωση του ηχητικού δείγματος %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της μουσικής, επειδή το κομμάτι είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της μουσικής.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>Ασυμμετρία</translation>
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
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>Μέση ενέργεια</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>Πληροφορίες νευρικού κέντρου</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>Πληροφορίες τσάκρας</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>Εξωστρεφής</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>Κοινωνική ζωή</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>Προς τους άλλους</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>Εργασία</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>Εσωστρεφής</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>Εσωτερικά συναισθήματα</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>Προς τον εαυτό</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>Σπίτι</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Καθαρισμός όλων</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>Αφαίρεση από τη σύγκριση;</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>Γραφικές παραστάσεις</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>Διαγράμματα</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>Νέφος</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Πολύ χαμηλό&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Χαμηλό&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Βέλτιστο&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Υψηλό&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Πολύ υψηλό&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Διάγραμμα ενέργειας</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>Γραφήματα</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>Νευροδυναμική</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>Αριστερή ενέργεια</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>Μπροστινή ενέργεια</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>Δεξιά ενέργεια</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>Ευθυγράμμιση των τσάκρα</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>Μέσο</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>Ευθυγράμμιση νευρικών κέντρων</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>Φόρτωση... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>Σύγκριση: %1 - γραφικές παραστάσεις</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>Σύγκριση: %1 - διαγράμματα</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>Σύγκριση: %1 - νέφος</translation>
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
        <translation>Σύγκριση: %1</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>Σύγκριση: %1 - στατιστικά</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>Σύγκριση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>Σύγκριση διαγράμματος</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>Ισορροπία – %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>Σύγκριση πεδίων</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>Σύγκριση παραμέτρων</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>Δημιουργία αναφοράς...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Μπροστά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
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
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>Απόκλιση ενέργειας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>Γιν</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>Γιανγκ</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>Α</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>Γ</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <location filename="../../cards/datecombowidget.cpp" line="+38"/>
        <source>DD</source>
        <translation>ΗΗ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>ΜΜ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY</source>
        <translation>ΕΕΕΕ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>Φίλτρο ημερομηνίας</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>Διαμόρφωση συσκευής</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>Μη φιλτραρισμένη εικόνα</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>Εμφάνιση κέντρου εικόνας</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>Κέντρο εικόνας (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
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
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>Συντελεστής μορφής</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια άνω τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια κάτω τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια αριστερού τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια δεξιού τομέα, 10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>Διαφορά άνω/κάτω, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>Διαφορά αριστερά/δεξιά, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>Εμφάνιση φιλτραρισμένου φάσματος</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>Ισοϋψής</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>Έλεγχος ποιότητας</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>Εσωτερική έλλειψη</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>Έλεγχος φόρτισης</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>Υποβολή στη βάση δεδομένων</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>Σύνδεση... Παρακαλώ περιμένετε.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>Φίλτρο θορύβου</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>Λήψη εικόνας</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>Ανάγνωση παραμέτρων</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>Σειρά σαρώσεων</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>Αριθμός εικόνων</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> δευτ.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>Παράμετροι συσκευής</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>Η συσκευή δεν είναι συνδεδεμένη</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>Σε εξέλιξη...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Χωρίς εικόνα</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Αφαιρέστε το μεταλλικό κυλινδρικό ένθετο, αερίστε την περιοχή γύρω από το γυάλινο ηλεκτρόδιο και τοποθετήστε ξανά το μεταλλικό κυλινδρικό ένθετο.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτο</numerusform>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>Επιτυχής</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>Λανθασμένη εσωτερική ακτίνα: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>Λανθασμένη ενεργειακή ισορροπία μεταξύ του άνω και του κάτω τμήματος της εικόνας %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>Λανθασμένη ενεργειακή ισορροπία μεταξύ του αριστερού και του δεξιού τμήματος της εικόνας %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>Ορίστηκε νέα τιμή: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>Οι παράμετροι δεν υπάρχουν</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>Υπάρχει ήδη στη βάση δεδομένων</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>Άγνωστος τύπος συσκευής</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>Ο έλεγχος ποιότητας ολοκληρώθηκε επιτυχώς.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>Διακόψτε τον έλεγχο ποιότητας.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>Φόρτωση πληροφοριών συσκευής...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>Σφάλμα φόρτωσης δεδομένων</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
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
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>Σειριακός αριθμός</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>Ημερομηνία έναρξης λειτουργίας</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>Ημερομηνία τελευταίας λήψης</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>Ημερομηνία τελευταίας βαθμονόμησης</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>Συνολικός αριθμός σαρώσεων</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>Συνολικός αριθμός λήψεων</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>Εφαρμογή αλλαγών</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>Η συσκευή δεν επιβεβαίωσε τις παραμέτρους.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>Υπάρχει ήδη προεπιλογή με αυτό το όνομα.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>Διαγραφή προεπιλογής;</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>Ορισμένη από τον χρήστη</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Ανιόν κόλον</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Κατιόν κόλον</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Γνάθος, δόντια αριστερής πλευράς</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Γνάθος, δόντια δεξιάς πλευράς</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Ορθό έντερο</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Ορθό έντερο, προστάτης</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Δεξί τμήμα της καρδιάς</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Ιερό οστό, προστάτης</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Σιγμοειδές κόλον</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη - αυχενική μοίρα</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη - οσφυϊκή μοίρα</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη - θωρακική μοίρα</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Σπλήνα</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής αδένας</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Θυρεοειδής αδένας, φάρυγγας, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Εγκάρσιο κόλον</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>Εμφάνιση ετικετών</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>Εμφάνιση τίτλου</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Δεξιά</translation>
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
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>Συνδέεται με τα στοιχεία</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>Ρυθμίζει</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>Συνδέεται με τα εξής όργανα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>Χαρακτηριστικά της ανισορροπίας μπορεί να είναι</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>Για την εξισορρόπηση η Αγιουρβέδα συνιστά</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>Απόκλιση ενέργειας</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <location filename="../../interpretation/doshainformation.cpp" line="+23"/>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>αέρας και αιθέρας (χώρος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>κίνηση, συμπεριλαμβανομένης της αναπνοής, της κυκλοφορίας και των νευρικών ώσεων</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>παχύ έντερο, εγκέφαλος, μηροί, οστά, νεφρά, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>άγχος, αϋπνία, ξηροδερμία και πεπτικά προβλήματα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>ζεστές και θρεπτικές τροφές, σταθερό πρόγραμμα και πρακτικές που προάγουν τη γείωση και τη χαλάρωση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Πίτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>φωτιά και νερό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>πέψη, μεταβολισμός και παραγωγή ενέργειας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>λεπτό έντερο, ήπαρ, σπλήνα, χοληδόχος κύστη, νεφρά, καρδιά, πάγκρεας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>ευερεθιστότητα, φλεγμονή, οξύτητα και δερματικά προβλήματα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>δροσιστικές και καταπραϋντικές τροφές, ενσυνειδητότητα και δραστηριότητες που προάγουν μια ήρεμη και ψύχραιμη κατάσταση</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Κάφα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>γη και νερό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>δομή και λίπανση στο σώμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>στομάχι, πνεύμονες, περικάρδιο, τριπλός θερμαστής, ουροδόχος κύστη, πάγκρεας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>λήθαργος, αύξηση βάρους, συμφόρηση και αναπνευστικά προβλήματα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>ζεστές και ελαφριές τροφές, τακτική άσκηση και δραστηριότητες που προάγουν τη διέγερση και τη ζεστασιά</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>Η Αγιουρβέδα, η παραδοσιακή ιατρική της Ινδίας, περιγράφει τρία ντόσας, Βάτα, Πίτα και Κάφα: τις δυνάμεις που αποτελούνται από τα πέντε στοιχεία και ρυθμίζουν τις διεργασίες του σώματος και του νου. Κάθε άνθρωπος γεννιέται με μια ατομική ιδιοσυστασία, έναν συνδυασμό των τριών ντόσας στον οποίο συνήθως υπερισχύουν ένα ή δύο από αυτά. Όσο τα ντόσας διατηρούν την αναλογία αυτής της ιδιοσυστασίας, ο άνθρωπος παραμένει υγιής· όταν ένα από αυτά γίνει υπερβολικά ισχυρό ή υπερβολικά αδύναμο, η ισορροπία χάνεται και μια τέτοια ανισορροπία θεωρείται αιτία προβλημάτων υγείας.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>Απόκλιση ενέργειας</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>Πληροφορίες ντόσα</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>Πρόβλημα κατά το άνοιγμα του αρχείου αποθήκευσης «%1»: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>Το αρχείο αποθήκευσης δεν είναι ανοιχτό.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>Πρόβλημα κατά την εγγραφή του αρχείου αποθήκευσης «%1»: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>Επεξεργασία εγγράφου</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>Πλήρης στοίχιση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>Εισαγωγή εικόνας</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>Εκτύπωση εγγράφου</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>Κοινοποίηση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του εγγράφου στο %1· δεν κοινοποιήθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Το έγγραφο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>Επεξεργασία εικόνας δακτύλου</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>Μέγεθος πινέλου</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>Επεξεργασία έλλειψης</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>Επαναφορά έλλειψης</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>Χρώμα γεμίσματος</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>Επεξεργασία σάρωσης εκτός σύνδεσης</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>Όργανο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>Πολύ χαμηλή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Φυσιολογική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Πολύ υψηλή</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>ενέργεια</translation>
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
        <translation>Χρώμα</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>Ευθυγράμμιση</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS αριστερά</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS δεξιά</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>Διάγραμμα ενέργειας</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Φυσιολογική</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>Επίπεδο ενέργειας: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>Συμπεράσματα και συστάσεις για τον τρόπο ζωής&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;από την ομάδα τρόπου ζωής της Velmora, σύμφωνα με τις συστάσεις των συμβούλων μας για τη διατροφή και την ευεξία&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Οι εξής τομείς της ζωής σας χρειάζονται διόρθωση:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ο τρόπος ζωής σας είναι ιδανικός! Πώς το καταφέρατε; Μοιραστείτε τα μυστικά σας με τους άλλους.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ο τρόπος ζωής σας είναι σχεδόν ιδανικός. Μας εντυπωσιάσατε!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>Έχετε φυσιολογικό τρόπο ζωής, αλλά υπάρχουν περιθώρια βελτίωσης. Μπορείτε να τα πάτε ακόμη καλύτερα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>Έχετε έναν συνηθισμένο τρόπο ζωής, αλλά μπορείτε να τα πάτε καλύτερα!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>Οι συστάσεις για τον τρόπο ζωής συντάχθηκαν από την ομάδα τρόπου ζωής της Velmora με πιστοποιημένους συμβούλους διατροφής και ευεξίας. Για ένα εξατομικευμένο πρόγραμμα και περαιτέρω συστάσεις, ρωτήστε τον ειδικό που πραγματοποίησε τη σάρωσή σας.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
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
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>Προβολή ισορροπημένης κατάστασης</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>Ισορροπία Γιν – Γιανγκ</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>Αριστερή πλευρά</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>Δεξιά πλευρά</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>Μεσημβρινός</translation>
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
&lt;td&gt;Χαμηλή&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Μειωμένη&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Βέλτιστη&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Αυξημένη&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Υψηλή&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>Προβολή βέλτιστου διαγράμματος εμβαδού</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Διάγραμμα ενέργειας</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>Προβολή βέλτιστου διαγράμματος ενέργειας</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>Εμφάνιση διαγράμματος εμβαδού</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>Ενέργεια οργάνων</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>Αναφορά</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>Προϊόντα</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>Τοποθετήστε τον δείκτη για να δείτε την περιγραφή</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Για να χρησιμοποιήσετε εξατομικευμένη μουσική χρειάζεστε το Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>Πώς γίνεται η ερμηνεία;</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>Ενεργειακό απόθεμα</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>Δόντι</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>Όργανα</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>Μεσημβρινοί</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Εδώ μπορείτε να δείτε την πραγματική κατανομή των τομέων για κάθε δάκτυλο: κάντε κλικ σε οποιοδήποτε δάκτυλο και θα εμφανιστεί αναδυόμενο παράθυρο.&lt;br&gt;&lt;br&gt;Κάντε κλικ στο κουμπί παλέτας (στην επάνω αριστερή γωνία του αναδυόμενου παραθύρου) για να δείτε την ακατέργαστη εικόνα σε κλίμακα του γκρι.&lt;br&gt;Αυτή η λειτουργία χρησιμοποιεί 256 διαβαθμίσεις, επομένως είναι πολύ πιο κατατοπιστική για την οπτική ανάλυση από την έγχρωμη λειτουργία με μόνο 10 διαβαθμίσεις.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>Αυτή η καρτέλα χρησιμοποιείται για την οπτική αξιολόγηση της λάμψης, ώστε να εντοπίζονται μη φυσιολογικές εκπομπές.&lt;br&gt;Το φως γύρω από το μοντέλο του σώματος δεν είναι αύρα: είναι προβολή των τομέων των εικόνων των δακτύλων.&lt;br&gt;Τα χρώματά του είναι τεχνητά· η πραγματική λάμψη είναι σε κλίμακα του γκρι και οι ακατέργαστες εικόνες φαίνονται στην καρτέλα «Δάκτυλα» σε λειτουργία κλίμακας του γκρι.&lt;br&gt;Οι εικόνες αυτές χρησιμεύουν στη δομική ανάλυση της λάμψης και στη σύγκρισή της με το εγχειρίδιο «Τύποι εικόνων Photra/Lumex», το οποίο μπορείτε να ζητήσετε από τον τοπικό διανομέα της Velmora.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>Το πρόγραμμα «Γιν Γιανγκ» αφορά 12 ενεργειακούς μεσημβρινούς με βάση την Παραδοσιακή Κινεζική Ιατρική (ΠΚΙ).&lt;br&gt;&lt;br&gt;Στην ΠΚΙ έξι μεσημβρινοί έχουν τα σημεία τους στα χέρια και έξι στα πόδια, ενώ το διάγραμμα τομέων της Velmora ακολουθεί το Su-Jok. Αυτή η προβολή γεφυρώνει τα δύο συστήματα και αναλύει τους μεσημβρινούς της ΠΚΙ μέσω των σημείων Su-Jok.&lt;br&gt;&lt;br&gt;Οι μεσημβρινοί που έχουν μόνο έναν τομέα στα χέρια δεν λαμβάνουν τιμή ισορροπίας.&lt;br&gt;&lt;br&gt;Οι δύο τιμές που εμφανίζονται είναι η ενέργεια του μεσημβρινού (η μέση ενέργεια των τομέων του) και η ισορροπία του (η διαφορά μεταξύ αριστερών και δεξιών τομέων του σε %).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>Ο &lt;b&gt;δείκτης στρες&lt;/b&gt; υπολογίζεται με ένα σύνολο παραμέτρων της Velmora και χαρακτηρίζει το επίπεδο του φυσιολογικού στρες.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>Ηρεμία [0,0 &amp;gt; 2,0]: το σώμα είναι χαλαρό, σε κατάσταση ανάπαυσης.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>Βέλτιστο [2,0 &amp;gt; 3,0]: φυσιολογικό επίπεδο δραστηριότητας.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>Αυξημένο [3,0 &amp;gt; 4,0]: το σώμα αντεπεξέρχεται σε αυξημένο φορτίο.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>Υψηλό [4,0 &amp;gt; 6,0]: ισχυρό φορτίο· συνιστάται ξεκούραση.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>Πολύ υψηλό [6,0 &amp;gt; 8,0]: τα αποθέματα εξαντλούνται.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>Υπερβολικό [8,0 &amp;gt; 10,0]: εξάντληση· το φορτίο πρέπει να μειωθεί.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>Η &lt;b&gt;ενέργεια&lt;/b&gt; είναι η ενέργεια των φωτονίων σε ηλεκτρομαγνητικό πεδίο και χαρακτηρίζει τη συνολική ενέργεια του σώματος.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>Χαμηλή [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>Μειωμένη [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>Βέλτιστη [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>Αυξημένη [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>Υψηλή [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>Η &lt;b&gt;ισορροπία&lt;/b&gt; του συμπαθητικού και του παρασυμπαθητικού συστήματος, σε ×10⁻² Joule:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>Βέλτιστη [0 - 1,5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>Μέτρια [1,5 - 2,3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>Υψηλή [&amp;gt; 2,3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;Ανθεκτικότητα&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>Βέλτιστη [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>Χαμηλή [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>Το &lt;b&gt;ενεργειακό απόθεμα&lt;/b&gt; συγκρίνει το διάγραμμα εμβαδού με το διάγραμμα ενέργειας:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] χαμηλό</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] μειωμένο</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] μέσο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] φυσιολογικό</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] υψηλό</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>Η τιμή για κάθε όργανο και σύστημα βασίζεται στην παράμετρο Εμβαδόν της λάμψης: τον λόγο μεταξύ της λάμψης του κυλίνδρου βαθμονόμησης και της λάμψης του δακτύλου.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>Μια διαφορά μεταξύ του αριστερού και του δεξιού διαγράμματος σημαίνει:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>προσαρμογή στο στρες·</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>ανάρρωση ή την έναρξη μιας ασθένειας·</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>προβλήματα σε συνειδητό επίπεδο, με περισσότερους προβληματικούς τομείς στο δεξί διάγραμμα·</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>προβλήματα σε υποσυνείδητο επίπεδο, με περισσότερους προβληματικούς τομείς στο αριστερό διάγραμμα.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>Το &lt;b&gt;HS&lt;/b&gt; (ολοκληρωτικό εμβαδόν) είναι ο μέσος όρος του διαγράμματος και δείχνει το επίπεδο προσαρμογής του σώματος:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>Πολύ χαμηλό [-2,0&amp;gt;-3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>εξάντληση· τα αποθέματα προσαρμογής έχουν εξαντληθεί</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>Χαμηλό [-0,6&amp;gt;-2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>μειωμένη προσαρμογή· κόπωση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>Φυσιολογικό [-0,6&amp;gt;1,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>καλό επίπεδο προσαρμογής</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>Υψηλό [1,0&amp;lt;2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>ένταση· το σώμα λειτουργεί σε αυξημένο επίπεδο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>Πολύ υψηλό [2,0&amp;lt;3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>ισχυρή ένταση· κατάσταση διέγερσης</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>Η τιμή για κάθε όργανο και σύστημα βασίζεται στην παράμετρο Ενέργεια (Εμβαδόν * Ένταση * Συντελεστής διόρθωσης).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>Οι τιμές είναι ίδιες με εκείνες στις καρτέλες «Ισορροπία» και «Ενέργεια οργάνων».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>Το αριστερό και το δεξί διάγραμμα συγκρίνονται όπως στην καρτέλα «Διάγραμμα εμβαδού»:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>Σημειώστε τα όργανα με την υψηλότερη και τη χαμηλότερη τιμή: αξίζει να τα εξετάσετε και στις άλλες καρτέλες.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>Η σύγκριση σαρώσεων στη λειτουργία Σύγκρισης δείχνει τους τομείς που άλλαξαν περισσότερο.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>Το κουμπί «Εμφάνιση διαγράμματος εμβαδού» υπερθέτει τα δύο διαγράμματα, ώστε να ξεχωρίζουν οι μεγαλύτερες και οι μικρότερες ή αρνητικές διαφορές.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>Το ενεργειακό απόθεμα σε % είναι πειραματικό και δεν έχει ακόμη νόρμες.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>Λίστα οργάνων και συστημάτων που έχουν τομείς και στα δύο χέρια.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>Οι αχνές στήλες σημαίνουν ανισορροπία κάτω από 20% (φυσιολογική)· οι επισημασμένες στήλες ανισορροπία άνω του 20% μεταξύ των χεριών.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>Μια προσωρινή ανισορροπία είναι φυσιολογική προσαρμογή: έχουν σημασία μόνο οι ανισορροπίες που επαναλαμβάνονται σε αρκετές σαρώσεις, ενώ πάνω από 40% μετρά ακόμη και μία φορά.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>Οι πραγματικές τιμές βρίσκονται στην καρτέλα «Ενέργεια οργάνων».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Επικεντρωθείτε το πολύ σε 3 από τα όργανα με τη μεγαλύτερη ανισορροπία.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>Πλήρης λίστα οργάνων και συστημάτων με τα αντίστοιχα επίπεδα ενέργειας και ισορροπίας.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>Οι τιμές είναι ίδιες με εκείνες στην καρτέλα «Ισορροπία» και στα διαγράμματα «Ενεργειακό απόθεμα», με τους μέσους όρους ανά σύστημα.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>Η σελίδα επιτρέπει επίσης την οπτική ανάλυση των τομέων λάμψης που λαμβάνονται υπόψη.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>Το αριστερό τετράγωνο δείχνει την τιμή ενέργειας και το δεξί την τιμή ισορροπίας· οι πραγματικές τιμές ακολουθούν το όνομα σε παρένθεση με αυτή τη σειρά.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>Τα πεπτικά όργανα με τομείς μόνο στο ένα χέρι δεν έχουν τιμή ισορροπίας.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>Αυτό το γράφημα εξαρτάται από την ημερομηνία γέννησης, αφού και οι 3 βιορυθμοί – σωματικός, συναισθηματικός και διανοητικός – υπολογίζονται από αυτή την ημερομηνία.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>Αν η κάρτα του ατόμου δεν έχει ημερομηνία γέννησης, η καρτέλα «Βιορυθμοί» δεν εμφανίζεται.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>Κάθε κύκλος έχει τη δική του διάρκεια· επιλέξτε τους μήνες της πρόβλεψης πάνω από το γράφημα.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>Οι ημέρες κατά τις οποίες και οι 3 κύκλοι βρίσκονται στο κατώτατο σημείο μπορεί να είναι δύσκολες: τότε το άτομο πρέπει να είναι προσεκτικό.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>Η σύνδεση μεταξύ της στοματικής υγείας και του υπόλοιπου σώματος συχνά απεικονίζεται με έναν χάρτη δοντιών-οργάνων ή μεσημβρινών.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>Κάθε δόντι συνδέεται με όργανα μέσω των μεσημβρινών και του νευρικού συστήματος.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>Τέτοιοι χάρτες δεν είναι διαγνωστικά εργαλεία, αλλά μια λοίμωξη ή ανισορροπία ενός οργάνου μπορεί να εκδηλωθεί στο αντίστοιχο δόντι.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>Κάθε δόντι συνδέεται ενεργειακά με ένα όργανο ή σύστημα.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>Η μελέτη του χάρτη βοηθά στην κατανόηση αυτών των σχέσεων.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>Οι σπόνδυλοι, τα νεύρα και τα σημεία/μεσημβρινοί βελονισμού συνδέονται μεταξύ τους σύμφωνα με την ΠΚΙ και ορισμένους σύγχρονους κλάδους ολοκληρωμένης ιατρικής.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>Σημεία βελονισμού και σπόνδυλοι (νευρολογική και τμηματική θεωρία)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>Κάθε τμήμα της σπονδυλικής στήλης νευρώνει συγκεκριμένα όργανα και ιστούς.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>Τα σημεία κατά μήκος της σπονδυλικής στήλης αντανακλούν την κατάσταση των οργάνων του τμήματός τους.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>Κάθε σπόνδυλος συνδέεται με σημεία βελονισμού και όργανα. Αυτή η καρτέλα συνδέει τις ενέργειες των οργάνων που μετρά η Velmora με τους σπονδύλους.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>Οι ενεργειακές νόρμες είναι ίδιες με εκείνες στις άλλες καρτέλες.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>Πάνω από 30 χρόνια έρευνας και εφαρμογής της τεχνολογίας Lumex έχουν δείξει ότι η συντριπτική πλειονότητα των ανθρώπων παρουσιάζει παρόμοιες αποκλίσεις στην ενεργειακή κατάσταση οργάνων και συστημάτων που σχετίζονται άμεσα με τον τρόπο ζωής τους.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>Αναλύονται έξι βασικοί τομείς της ζωής: διατροφή, πρόγραμμα ύπνου, ορμονική (σεξουαλική) δραστηριότητα, περιβάλλον, σωματική δραστηριότητα (κατάσταση dan tien) και ψυχολογία/κατάσταση συνείδησης. Καθένας συνδέεται με όργανα, συστήματα και ολοκληρωτικές παραμέτρους.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>Κάντε κλικ σε έναν τομέα για να δείτε την περιγραφή του.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>Ο παρακάτω πίνακας δείχνει τις νόρμες για κάθε τομέα της ζωής:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Εννεάγραμμα προσωπικότητας στη Velmora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>Το Εννεάγραμμα είναι ένα σύστημα τυπολογίας προσωπικότητας που κατατάσσει την ανθρώπινη προσωπικότητα σε εννέα διακριτούς τύπους, καθένας με τα δικά του βασικά κίνητρα, φόβους, επιθυμίες και πρότυπα συμπεριφοράς.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>Η λέξη προέρχεται από τα ελληνικά «εννέα» και «γράμμα» (σχεδιασμένο σχήμα).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>Οι εννέα τύποι σχηματίζουν τρία κέντρα νοημοσύνης:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>τύποι της καρδιάς: 2, 3, 4·</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>τύποι του κεφαλιού: 5, 6, 7·</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>τύποι του σώματος: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>Η ανάλυση επικεντρώνεται στους επτά τύπους 1 έως 7.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>Αποθήκευση ενεργειακού πεδίου</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(ενεργειακό πεδίο)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(διάγραμμα εμβαδού)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(διάγραμμα ενέργειας)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(ισορροπία – %1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(βιορυθμοί)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(ενέργεια οργάνων)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(γιν γιανγκ)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(ισορροπία οργάνων)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>Δεν ήταν δυνατή η εγγραφή αυτών των αρχείων:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(προϊόντα)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>Δημιουργία αναφοράς...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>Η μουσική αποθηκεύτηκε στο %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(Συμπεράσματα)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>Αποθήκευση μουσικής</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(μουσική)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>Αρχεία MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτού του κέντρου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Δημιουργία μουσικής με βάση την ευθυγράμμιση αυτής της τσάκρας</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>Δεν είναι δυνατή η δημιουργία της μουσικής: λείπει το ηχητικό δείγμα %1.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Οι εικόνες αποθηκεύτηκαν στον φάκελο %1.</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>Αναμορφωτής</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>Επιτεύκτης</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>Ατομικιστής</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>Ερευνητής</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>Ενθουσιώδης</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>Ειρηνοποιός</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;Τύπος 1. Αναμορφωτής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ο τύπος συνδέεται με την ενέργεια της σταθερότητας και της γείωσης: ένα σταθερό έδαφος δίνει στον Αναμορφωτή την ηρεμία από την οποία επιδιώκει την τάξη, τη δικαιοσύνη και τη βελτίωση.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;Τύπος 2. Βοηθός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ο τύπος συνδέεται με το κέντρο της καρδιάς: η ενέργειά του τροφοδοτεί τη ζεστασιά, τη φροντίδα και τη γενναιοδωρία με την οποία ο Βοηθός στρέφεται στους άλλους ανθρώπους.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;Τύπος 3. Επιτεύκτης&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ο τύπος συνδέεται με το κέντρο της προσωπικής δύναμης: θέληση, σκοπός και η ορμή να επιτυγχάνει στόχους και να αναγνωρίζεται γι&apos; αυτούς.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;Τύπος 4. Ατομικιστής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ο τύπος συνδέεται με το κέντρο της αυτοέκφρασης: την ανάγκη να βρει κανείς τη δική του φωνή και να δείξει τα συναισθήματα και τη μοναδικότητά του.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;Τύπος 5. Ερευνητής&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ο τύπος συνδέεται με το κέντρο της ενόρασης: παρατήρηση, κατανόηση και αναζήτηση γνώσης που εξηγεί πώς λειτουργεί ο κόσμος.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;Τύπος 6. Ενθουσιώδης&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ο τύπος συνδέεται με την ενέργεια της ηδονής και της δημιουργικότητας: περιέργεια, χαρά της ζωής και επιθυμία να δοκιμάζει νέα πράγματα και εμπειρίες.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;Τύπος 7. Ειρηνοποιός&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ο τύπος συνδέεται με το κέντρο της ενότητας και της πνευματικής γαλήνης: αποδοχή, αρμονία και επιθυμία να συμφιλιώνει ανθρώπους και απόψεις.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Αναμορφωτής γίνεται άκαμπτος και επικριτικός προς τον εαυτό του και τους άλλους, καταπιέζει τον θυμό, ανησυχεί για τα λάθη και δυσκολεύεται να χαλαρώσει.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Βοηθός δίνει για να είναι απαραίτητος, παραμελεί τις δικές του ανάγκες, νιώθει ότι δεν τον εκτιμούν και μπορεί να γίνει κτητικός ή παρεμβατικός.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Επιτεύκτης ζει για την επιτυχία και την εικόνα που δείχνει στους άλλους, υπερεργάζεται, χάνει την επαφή με τα συναισθήματά του και φοβάται την αποτυχία.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ατομικιστής αποσύρεται σε διαθέσεις και μελαγχολία, νιώθει παρεξηγημένος, ζηλεύει τους άλλους και σκέφτεται συνεχώς ό,τι του λείπει.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ερευνητής απομονώνεται, καταφεύγει στις σκέψεις του, κρατά για τον εαυτό του χρόνο, ενέργεια και συναισθήματα και αποφεύγει να δράσει.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ενθουσιώδης διασκορπίζει την ενέργειά του, τρέχει από τη μία απόλαυση στην άλλη, αποφεύγει τον πόνο και τις δεσμεύσεις και αφήνει πράγματα ημιτελή.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>Σε κατάσταση ανισορροπίας ο Ειρηνοποιός αποφεύγει κάθε σύγκρουση, εγκαταλείπει τις δικές του επιθυμίες, γίνεται παθητικός και πεισματάρης και αναβάλλει ό,τι έχει σημασία.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>Σε κατάσταση ισορροπίας ο Αναμορφωτής έχει αρχές αλλά είναι ανεκτικός, σοφός και υπομονετικός, και βελτιώνει τον κόσμο με ήρεμη πεποίθηση.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>Σε κατάσταση ισορροπίας ο Βοηθός αγαπά ανιδιοτελώς, φροντίζει τον εαυτό του όπως και τους άλλους και βοηθά χωρίς να περιμένει αντάλλαγμα.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>Σε κατάσταση ισορροπίας ο Επιτεύκτης είναι αυθεντικός και αποτελεσματικός, θέτει άξιους στόχους και εμπνέει τους άλλους με το παράδειγμά του.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>Σε κατάσταση ισορροπίας ο Ατομικιστής είναι δημιουργικός και ειλικρινής, αποδέχεται τον εαυτό του και μετατρέπει τα συναισθήματά του σε κάτι πολύτιμο.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>Σε κατάσταση ισορροπίας ο Ερευνητής είναι οξυδερκής και σαφής, μοιράζεται τις γνώσεις του και συμμετέχει στη ζωή με αυτοπεποίθηση.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>Σε κατάσταση ισορροπίας ο Ενθουσιώδης είναι χαρούμενος και ευγνώμων, συγκεντρωμένος και ικανός να βρίσκει βαθιά ικανοποίηση σε ό,τι κάνει.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>Σε κατάσταση ισορροπίας ο Ειρηνοποιός είναι ήρεμος και παρών, υπερασπίζεται τον εαυτό του και φέρνει τους ανθρώπους κοντά με ευκολία.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>Απόκλιση</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>Τελευταίες σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>Σαρώσεις</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>Αποστολή σε χρήστη</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>Φιλτράρισμα κατά ημερομηνία</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>Φιλτράρισμα κατά τύπο</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>Αποκοπή για επικόλληση σε άλλη καρτέλα</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Επικόλληση σάρωσης</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>Αποθήκευση αλλαγών</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>Πληκτρολογήστε για εισαγωγή κειμένου...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Διαγραφή σάρωσης;</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>Χωρίς ετικέτα</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>Κενή ετικέτα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Επεξεργασία ετικετών...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Εισαγάγετε το ΟΝΟΜΑ ΣΥΝΔΕΣΗΣ του χρήστη %1 στον οποίο θα σταλεί η σάρωση.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>Σφάλμα κατά την αποστολή της σάρωσης.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> Μη έγκυρο όνομα σύνδεσης.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> Η σάρωση έχει ήδη σταλεί.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>Η σάρωση στάλθηκε.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>Η λήψη απέτυχε: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>μη έγκυρο αρχείο σάρωσης</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου σάρωσης.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>Ενεργειακές σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>Από τον χρήστη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Δημιουργία (διάρκεια)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Δημιουργία</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>Ληφθείσες σαρώσεις</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>Σάρωση ενός δακτύλου</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>Πριν-Μετά</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>Σάρωση διαλογισμού</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>Μη έγκυρη τιμή επιστροφής.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>Επιλογές εξαγωγής</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>Τομείς</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>Επιλέξτε τουλάχιστον μία παράμετρο και έναν τομέα</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>Φόρτωση εικόνων...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>Αλλαγή μεγέθους εικόνας...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>Αντιγραφή εικόνας στο πρόχειρο</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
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
        <translation>Νέα</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>Ανάγνωση όλων</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Δεξί αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>Γνάθος, δόντια δεξιάς πλευράς</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Θυρεοειδής αδένας, φάρυγγας, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>Γνάθος, δόντια αριστερής πλευράς</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Αριστερό αυτί, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη - αυχενική μοίρα</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη - θωρακική μοίρα</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη - οσφυϊκή μοίρα</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>Ιερό οστό, προστάτης</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου, προστάτης</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>Ανιόν κόλον</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>Εγκάρσιο κόλον</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>Θωρακική ζώνη, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής αδένας</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>Επινεφρίδιο</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>Σπλήνα</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>Κατιόν κόλον</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>Σιγμοειδές κόλον</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>Ορθό έντερο, προστάτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Ορθό έντερο</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>Αριστερό τμήμα της καρδιάς</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>Δεξί τμήμα της καρδιάς</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>Αφαίρεση εικόνας δακτύλου</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-332"/>
        <location filename="../../document/fingerparam.cpp" line="+427"/>
        <source>EC</source>
        <translation>ΣΕ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/fingerparam.cpp" line="+5"/>
        <source>FC</source>
        <translation>ΣΜ</translation>
    </message>
    <message>
        <location filename="../../document/fingerparam.cpp" line="-383"/>
        <location line="+245"/>
        <source>Sector</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>Δάκτυλο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Εμβαδόν (Δ)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Εσωτερικό εμβαδόν</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Εσωτερικός θόρυβος (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Εμβαδόν εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>Επίπεδο θορύβου</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>Γωνία αρχής</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>Γωνία τέλους</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Εμβαδόν (Δ)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Εσωτερικό εμβαδόν</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Εσωτερικός θόρυβος (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>Κανονικοποιημένο εμβαδόν</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EC</source>
        <translation>ΣΕ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FC</source>
        <translation>ΣΜ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Εμβαδόν εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>Δείκτης αρχής περιγράμματος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>Δείκτης τέλους περιγράμματος</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>Δεξιός αντίχειρας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>Δεξιός δείκτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>Δεξιός μέσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>Δεξιός παράμεσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>Δεξί μικρό δάκτυλο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>Αριστερός αντίχειρας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>Αριστερός δείκτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>Αριστερός μέσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>Αριστερός παράμεσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>Αριστερό μικρό δάκτυλο</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>δεξιός αντίχειρας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>δεξιός δείκτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>δεξιός μέσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>δεξιός παράμεσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>δεξιός μικρός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>αριστερός αντίχειρας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>αριστερός δείκτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>αριστερός μέσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>αριστερός παράμεσος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>αριστερός μικρός</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>Αντίχειρας δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>Δείκτης δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>Μέσος δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>Παράμεσος δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>Μικρό δάκτυλο δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>Αντίχειρας αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>Δείκτης αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>Μέσος αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>Παράμεσος αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>Μικρό δάκτυλο αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>αντίχειρας δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>δείκτης δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>μέσος δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>παράμεσος δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>μικρό δάκτυλο δεξιού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>αντίχειρας αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>δείκτης αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>μέσος αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>παράμεσος αριστερού χεριού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>μικρό δάκτυλο αριστερού χεριού</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>Χωρίς εικόνα</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>Σχετικά με τη Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>Ενεργειακό πεδίο</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>Διάγραμμα εμβαδού</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>Διάγραμμα ενέργειας</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>Ενεργειακή ισορροπία</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>περιγραφή</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>Μεσημβρινοί Γιν - Γιανγκ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>Λειτουργική κατάσταση οργάνων και συστημάτων</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>Επιλογές αναφοράς</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>Χωρίς εικόνα</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>Αριθμός εικονοστοιχείων</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>Ένταση</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>Γωνία (μοίρες)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>Απόσταση</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>Εσωτερικό περίγραμμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>Εξωτερικό περίγραμμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>Πλάτος λάμψης</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>Μη έγκυρη τιμή επιστροφής</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>Παρακαλώ περιμένετε...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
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
        <translation>Χρώμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>Ετικέτες [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>Προσθήκη ετικετών</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>Μετάβαση</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Διαγραφή ετικέτας;</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>Διάστημα ετικετών</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> λεπτά</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>Επίθημα</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>Ελληνικά</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>Υπόμνημα</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>Σωματική δραστηριότητα</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>Διατροφή</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>Ψυχολογία</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>Ημερήσιο πρόγραμμα</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>Ορμονική δραστηριότητα</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>Σωματική (Dan tien)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>Πρόγραμμα ύπνου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>Ορμόνες</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>Ο τομέας της σωματικής δραστηριότητας αντανακλά την κατάσταση της οσφυϊκής χώρας, της ζώνης της λεκάνης και του κάτω dan tien, του κέντρου από το οποίο το σώμα αντλεί τη δύναμη και την αντοχή του. Οι πολλές ώρες καθιστικής ζωής, το λίγο περπάτημα και η έλλειψη τακτικής άσκησης αποδυναμώνουν αυτή τη ζώνη και την κυκλοφορία της ενέργειας μέσα από αυτήν.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>Ο τομέας της διατροφής αντανακλά την ποιότητα, την ποσότητα και τον χρόνο των γευμάτων. Οι επεξεργασμένες τροφές, το βιαστικό ή αργά το βράδυ φαγητό, τα ακανόνιστα γεύματα και η υπερφαγία επιβαρύνουν τα πεπτικά όργανα και αφαιρούν την ενέργεια που θα έπρεπε να δίνει η τροφή.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>Ο τομέας του περιβάλλοντος αντανακλά την επίδραση του περιβάλλοντος χώρου στο σώμα. Ο μπαγιάτικος αέρας εσωτερικών χώρων, η σκόνη, το λίγο φως της ημέρας και η συνεχής έκθεση στα ηλεκτρομαγνητικά πεδία συσκευών και δικτύων είναι οι συνήθεις διαταραχές της σύγχρονης ζωής.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>Ο τομέας της ψυχολογίας αντανακλά το συναισθηματικό φορτίο. Το στρες στη δουλειά και στο σπίτι, η ταχύτητα της σύγχρονης ζωής και ο καταιγισμός πληροφοριών κρατούν το νευρικό σύστημα σε ένταση και αφήνουν λίγο χώρο για ξεκούραση και αποκατάσταση.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>Ο τομέας του ημερήσιου προγράμματος αντανακλά την ποιότητα του ύπνου και της ξεκούρασης. Το τεχνητό φως το βράδυ, οι οθόνες κινητών και υπολογιστών πριν από τον ύπνο και ένας ακανόνιστος ημερήσιος ρυθμός διαταράσσουν την έλευση και το βάθος του ύπνου.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>Ο τομέας της ορμονικής δραστηριότητας αντανακλά τη λειτουργία των ορμονών που ρυθμίζουν την ανάπτυξη, τον μεταβολισμό, τη διάθεση και την αναπαραγωγή. Το στρες, η μη ισορροπημένη διατροφή, η έλλειψη ύπνου και οι ηλικιακές αλλαγές είναι συχνές αιτίες διαταραχών τους.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Σωματική δραστηριότητα&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Η κίνηση είναι πηγή δύναμης.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Καθημερινή κίνηση&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Περπάτημα:&lt;/b&gt; τουλάχιστον 30 λεπτά την ημέρα με γρήγορο ρυθμό.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Διαλείμματα:&lt;/b&gt; σηκωθείτε και κινηθείτε για λίγα λεπτά κάθε ώρα καθίσματος.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Άσκηση&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Κορμός και λεκάνη:&lt;/b&gt; ασκήσεις για την οσφυϊκή χώρα, την κοιλιά και τους γοφούς δύο ή τρεις φορές την εβδομάδα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Αναπνοή:&lt;/b&gt; αργή κοιλιακή αναπνοή που στρέφει την προσοχή στο κάτω dan tien.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Διατροφή&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Είμαστε ό,τι τρώμε και το πότε το τρώμε.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Ποιότητα τροφής&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Φρέσκια τροφή:&lt;/b&gt; προτιμήστε λαχανικά, φρούτα, δημητριακά ολικής άλεσης και λίγες επεξεργασμένες τροφές.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Νερό:&lt;/b&gt; πίνετε αρκετό καθαρό νερό κατά τη διάρκεια της ημέρας.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ρυθμός γευμάτων&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Κανονικότητα:&lt;/b&gt; τρώτε τις ίδιες ώρες της ημέρας.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Βράδυ:&lt;/b&gt; το τελευταίο γεύμα δύο ή τρεις ώρες πριν από τον ύπνο.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ηρεμία:&lt;/b&gt; τρώτε αργά και χωρίς οθόνες.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Περιβάλλον&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Ο χώρος γύρω μας διαμορφώνει την ενέργεια μέσα μας.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Αέρας και φως&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Αερισμός:&lt;/b&gt; αερίζετε τα δωμάτια αρκετές φορές την ημέρα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φως της ημέρας:&lt;/b&gt; περνάτε χρόνο σε εξωτερικούς χώρους κάθε μέρα, στη φύση όταν μπορείτε.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Συσκευές&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Απόσταση:&lt;/b&gt; κρατάτε τα κινητά και τους δρομολογητές μακριά από το κρεβάτι.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Παύσεις:&lt;/b&gt; απενεργοποιείτε τις συσκευές όταν δεν χρειάζονται.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ψυχολογία&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Η ηρεμία είναι δεξιότητα που μαθαίνεται.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Στρες&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Χαλάρωση:&lt;/b&gt; κάνετε διαλογισμό ή ασκήσεις αναπνοής κάθε μέρα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Προτεραιότητες:&lt;/b&gt; προγραμματίζετε την ημέρα και αφήνετε χρόνο για ξεκούραση.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Πληροφόρηση&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Όρια:&lt;/b&gt; ορίστε συγκεκριμένες ώρες για ειδήσεις και κοινωνικά δίκτυα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Επαφή:&lt;/b&gt; περνάτε χρόνο με ανθρώπους που σας στηρίζουν.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ημερήσιο πρόγραμμα&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Ο καλός ύπνος είναι το θεμέλιο μιας καλής ημέρας.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Βράδυ&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Οθόνες:&lt;/b&gt; αφήστε τις οθόνες μία ώρα πριν από τον ύπνο.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Φως:&lt;/b&gt; χαμηλώνετε τα φώτα το βράδυ και κοιμάστε στο σκοτάδι.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ρυθμός&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Σταθερές ώρες:&lt;/b&gt; πηγαίνετε για ύπνο και ξυπνάτε την ίδια ώρα, και τα Σαββατοκύριακα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Πρωί:&lt;/b&gt; εκτεθείτε στο φως της ημέρας σύντομα μετά το ξύπνημα.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Ορμονική δραστηριότητα&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Η ισορροπία των ορμονών είναι ισορροπία της ζωής.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Υποστήριξη&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ύπνος:&lt;/b&gt; κοιμάστε αρκετά, καθώς οι περισσότερες ορμόνες ακολουθούν τον ημερήσιο ρυθμό.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Διατροφή:&lt;/b&gt; αποφεύγετε την υπερβολική ζάχαρη και τρώτε αρκετά υγιεινά λιπαρά και πρωτεΐνες.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Φροντίδα&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Στρες:&lt;/b&gt; μειώστε το χρόνιο στρες, που διαταράσσει όλο το ορμονικό σύστημα.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Εξετάσεις:&lt;/b&gt; ελέγξτε τα επίπεδα των ορμονών σας με γιατρό όταν τα ενοχλήματα επιμένουν.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>Χαμηλό</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>Φυσιολογικό</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>Ιδανικό</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>Τομέας του τρόπου ζωής</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>Ελάχ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>Μέγ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>Μέσο</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>Θέλετε να κλείσετε το %1;</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Όνομα σύνδεσης</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>Απομνημόνευση στοιχείων</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>Ξεχάσατε τον κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>Δεν χρειάζεστε σύνδεση;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>Εργασία εκτός σύνδεσης</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>Διαγραφή του λογαριασμού μου</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>Αυτός ο υπολογιστής δεν διαθέτει χώρο αποθήκευσης μυστικών, επομένως ο κωδικός πρόσβασης δεν μπορεί να απομνημονευτεί εδώ: μόνο το όνομα σύνδεσης.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>Ξεχάσατε τον κωδικό;</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>Δεν είναι δυνατή η προετοιμασία της πηγής δεδομένων.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>Η ρύθμιση service/logindatakey του αρχείου ρυθμίσεων δεν είναι δεκαεξαδικός αριθμός 64 bit. Διορθώστε την ή αφαιρέστε την για να συνδεθείτε.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα σύνδεσης ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Χρησιμοποιείτε παλιά έκδοση του λογισμικού %1. Ενημερώστε το %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>Η υπηρεσία απέρριψε τη σύνδεση (κωδικός %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Άξονας Y</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>Χειροκίνητη κλίμακα</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>Ελάχιστο</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>Μέγιστο</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>Ανεμιστήρας ενεργός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>Χρονικό όριο ανεμιστήρα</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>Επίπεδο μαύρου [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>Ενίσχυση [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>Ενέργεια εκκένωσης [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>Συχνότητα, x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>Επίπεδο ισχύος [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>Προπορεία</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>Συγχρονισμός</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Μπαταρία</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>Καλώδιο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>Ανεμιστήρας ενεργός</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>Χρονικό όριο ανεμιστήρα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>Αριστερή περικοπή</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>Ο λογαριασμός μου</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>Βάση δεδομένων</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>Πρόσφατα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>Σύγκριση</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>Ληφθέντα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>Αποστολή σαρώσεων εκτός σύνδεσης</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>Εγγεγραμμένα βίντεο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>Λογαριασμός</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>Προβολή πληροφοριών αποσφαλμάτωσης...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>Νέα</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>Άνοιγμα αρχείου...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Αρχεία %1 (*.vdf);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε τη σάρωση.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>Δεν είναι δυνατό το κλείσιμο κατά τη διάρκεια της αποστολής.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Αρχεία Zip (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>Αποθήκευση πληροφοριών αποσφαλμάτωσης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Παρακαλώ περιμένετε. Αυτό μπορεί να διαρκέσει λίγες στιγμές.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Είναι διαθέσιμη νέα έκδοση του %1 (&lt;b&gt;%2&lt;/b&gt;). Θέλετε να γίνει λήψη και εγκατάσταση τώρα;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος ενημέρωσης %1.</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Αποθήκευση επιλογής</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Αποθήκευση επιλογής σε νέο αρχείο</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Εκτύπωση επιλογής</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Το αρχείο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>Αποκοπή επιλογής;</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>Κάθε περιοχή ελέγχεται έναντι του ισομήκους τμήματος πριν από αυτήν, του υποβάθρου της. Όπου αυτό το τμήμα αρχίζει πριν από την καταγραφή, η περιοχή ελέγχεται έναντι του μέρους μέσα στην καταγραφή, εφόσον αυτό έχει τουλάχιστον %1 σημεία (ο αριθμός τους ακολουθεί τον αριθμό της περιοχής), αλλιώς δεν ελέγχεται (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: οι έλεγχοι δύο δειγμάτων δεν είναι διαθέσιμοι (η μονάδα τους λείπει ή δεν ταιριάζει με αυτή την έκδοση του προγράμματος).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Τοποθετήστε ετικέτες στην αρχή και στο τέλος των περιοχών επίδρασης και των περιοχών υποβάθρου. Ο υπολογισμός θα αξιολογήσει τη στατιστική διαφορά μεταξύ αυτών των περιοχών. Χρησιμοποιήστε το δεξί κουμπί του ποντικιού για να προσθέσετε ετικέτα.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Υπολογισμός</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>Τέλος</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>Τύπος περιβάλλοντος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>Χρήση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>Επίδραση στον άνθρωπο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Επίπεδο δραστηριότητας περιβάλλοντος, σχετ. μονάδες</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Υποδραστήριο / γεωπαθογόνο στρες</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>Καμία χρήση</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Επιβραδύνει δραστικά, απορροφά την ενέργεια</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>Χαμηλή δραστηριότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>Διαλογισμός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Επιβράδυνση του μεταβολισμού, ηρεμία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>Φυσιολογική δραστηριότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Ύπνος, αποκατάσταση ενέργειας, αναψυχή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>Διατήρηση φυσιολογικής λειτουργικής δραστηριότητας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>Υψηλή δραστηριότητα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>Εργασία, αθλητικές δραστηριότητες</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>Ενεργοποίηση του μεταβολισμού</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>Υπερδραστήριο</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Υπερδιέγερση, γρήγορη εξάντληση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>Μη φυσιολογικό</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>Χαοτικές μεταβολές του επιπέδου στρες</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>Αριθμός σημείων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>Απόκλιση S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>Κριτήριο t του Student</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>Κριτήριο U των Mann-Whitney</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>Επίπεδο δραστηριότητας περιβάλλοντος</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>σχετ. μονάδες</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Επεξεργασία ετικετών</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Εκτύπωση όλων</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Αύξηση κλίμακας X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Μείωση κλίμακας X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>Στην αρχή</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>Στο τέλος</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Αποθήκευση επιλογής</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Αποθήκευση επιλογής σε νέο αρχείο</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Αύξηση κλίμακας Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Μείωση κλίμακας Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Εκτύπωση επιλογής</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>Νέφος</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Το αρχείο έχει τροποποιηθεί.
Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>Αποκοπή επιλογής;</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>Ιαν</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>Φεβ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>Μαρ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>Απρ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Μάι</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>Ιουν</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>Ιουλ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>Αυγ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>Σεπ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>Οκτ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>Νοε</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>Δεκ</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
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
        <translation>Ένταση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>σ.μ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>Απόκλιση εμβαδού</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>Εντροπία</translation>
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
        <translation>Χρόνος</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>Μέσο εμβαδόν</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>Το επίπεδο αυτοπραγμάτωσης του ατόμου.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>Ένα άτομο με αυτοπεποίθηση δεν χρειάζεται να αποδείξει την αξία του ούτε στον εαυτό του ούτε σε κανέναν. Ή το άτομο έχει έναν συγκεκριμένο στόχο: να αναδειχθεί ως ειδικός ή ως προσωπικότητα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>Το άτομο χρειάζεται να πραγματωθεί ή να αναδειχθεί στην κοινωνία, και υπάρχουν πάρα πολλοί άνθρωποι και καταστάσεις απέναντι στις οποίες νιώθει την ανάγκη να αποδείξει τον εαυτό του.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>Το άτομο είναι πολύ ανασφαλές και ανησυχεί για το πώς το αντιλαμβάνονται οι άλλοι.&lt;br&gt;Ή το άτομο βρίσκεται σε κατάσταση πανικού λόγω συγκεκριμένων αλλαγών στη ζωή ή αυξημένου άγχους ψυχοφυσιολογικής φύσης.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Το άτομο είναι καταθλιπτικό ή τόσο κουρασμένο, ώστε δεν το ενδιαφέρει τι σκέφτεται ο καθένας γι&apos; αυτό.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Σταθερότητα της κοινωνικής αυτοαντίληψης, άνεση του κοινωνικού περιβάλλοντος.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>Το άτομο είναι χαλαρό. Εμπιστεύεται τη ζωή ή είναι συγκεντρωμένο σε έναν συγκεκριμένο στόχο βελτίωσης της άνεσής του.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>Το άτομο έχει αρκετές διαφορετικές, εξίσου σημαντικές επιδιώξεις άνεσης και ασφάλειας: τα σχέδια και οι προτεραιότητες αλλάζουν και υπάρχουν αμφιβολίες για το πώς να βελτιώσει την άνεσή του.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>Το άτομο βιώνει στρες που σχετίζεται με:&lt;br&gt;- την απώλεια της ασφάλειας·&lt;br&gt;- ριζικές αλλαγές στη ζωή·&lt;br&gt;- ψυχοσυναισθηματικές διαταραχές.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>Το άτομο είναι κουρασμένο, πιθανώς ψυχοσυναισθηματικά εξαντλημένο, και δεν έχει δυνάμεις να βελτιώσει την άνεση ή τις σχέσεις του· περιμένει να περάσει.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>την ανάγκη για ένα δραστήριο, φιλικό εξωτερικό περιβάλλον: τον χώρο εργασίας, την υλική δημιουργικότητα ή μια καθολική αλλαγή περιβάλλοντος.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>την ανάγκη να δημιουργήσει άνεση για τον εαυτό του και τους αγαπημένους του ή την ανάγκη να μείνει μόνο με τον εαυτό του ή την ανάγκη για σωματική επαφή με αγαπημένα πρόσωπα (αγκαλιές κ.λπ.).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>Έλεγχος καταστάσεων.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>Είτε υπάρχουν πάρα πολλές αλλαγές ταυτόχρονα στη ζωή του ατόμου είτε ο έλεγχος μιας κατάστασης έχει χαθεί και το άτομο αναζητά λύση.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>Το άτομο βρίσκεται σε κατάσταση πανικού:&lt;br&gt;- λόγω παράλογου φόβου·&lt;br&gt;- λόγω ανεξέλεγκτων δυσμενών γεγονότων που αλλάζουν σημαντικά τη ζωή του.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Το άτομο είναι κουρασμένο, πιθανώς ψυχοσυναισθηματικά εξαντλημένο. Ο έλεγχος καταστάσεων είναι αδύνατος.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>Συναισθηματική αστάθεια.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>Το άτομο βρίσκεται σε κατάσταση ικανοποίησης από τη συναισθηματική επαφή. Ή τα συναισθήματα είναι συγκεντρωμένα σε ένα συγκεκριμένο πρόσωπο ή αντικείμενο.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>Είτε το άτομο έχει ευκίνητο χαρακτήρα είτε υπάρχουν ταυτόχρονα αρκετά αντικείμενα συναισθημάτων και τα αισθήματα είναι αναποφάσιστα.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>Το άτομο βρίσκεται σε έντονο στρες, πανικό και ασταθή ψυχοσυναισθηματική κατάσταση λόγω των εξής:&lt;br&gt;- οξύ στρες·&lt;br&gt;- παρατεταμένο στρες·&lt;br&gt;- ασθένεια·&lt;br&gt;- αντίδραση σε φάρμακα ή διεγερτικά.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Το άτομο είναι κουρασμένο, ίσως σε καταθλιπτική διάθεση, και γι&apos; αυτό δεν είναι ικανό να εκδηλώσει συναισθήματα και δεν αναζητά στήριξη ή προσοχή από τους άλλους.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>Είτε ο τομέας δραστηριότητας του ατόμου συνδέεται με τη φροντίδα, την αγάπη και την ενσυναίσθηση προς τον εξωτερικό κόσμο (επαγγέλματα φροντίδας) είτε το άτομο νιώθει αγάπη για ανθρώπους πέρα από την οικογένεια.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Υπάρχουν συγκεκριμένα, κοντινά πρόσωπα προς τα οποία το άτομο νιώθει όλα τα συναισθήματα και από τα οποία περιμένει ζεστά συναισθήματα ως ανταπόδοση.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>Ετοιμότητα για επικοινωνία.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>Το άτομο βρίσκεται σε αρμονική, καλή κατάσταση. Δεν υπάρχει ανάγκη για επικοινωνία ή το άτομο είναι συγκεντρωμένο σε έναν επικοινωνιακό στόχο.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>Είτε το άτομο βιώνει σύγκρουση μεταξύ της ανάγκης για επικοινωνία και της έλλειψης ετοιμότητας γι&apos; αυτήν. Είτε υπάρχει έλλειψη επικοινωνίας, το επάγγελμα ή ο τύπος προσωπικότητας την απαιτεί ή δεν υπάρχουν προτεραιότητες.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>Είτε το άτομο βιώνει ισχυρή σύγκρουση μεταξύ της ανάγκης για επικοινωνία και της έλλειψης ετοιμότητας γι&apos; αυτήν είτε βρίσκεται σε πανικό ή σοκ, υπό μακροχρόνιο στρες ή σε χρόνια κόπωση.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Το άτομο είναι πολύ κουρασμένο, πιθανώς ψυχοσυναισθηματικά εξαντλημένο, και όχι έτοιμο για επικοινωνία.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>Είτε η ανάγκη για επικοινωνία μόνο με κοντινά πρόσωπα (απροθυμία για επικοινωνία με αγνώστους) είτε η ανάγκη για επικοινωνία με ένα κοντινό πρόσωπο ή για συζήτηση ενός συγκεκριμένου θέματος.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>Ισορροπία συνειδητού-υποσυνείδητου.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>Το άτομο βρίσκεται σε κατάσταση αρμονίας και ηρεμίας: δεν υπάρχουν ανησυχίες ούτε αποφάσεις που χρειάζονται διαίσθηση.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>Είτε το άτομο είναι ανήσυχο επειδή διαισθάνεται κίνδυνο αλλά δεν μπορεί να προσδιορίσει από πού προέρχεται. Είτε υπάρχουν πάρα πολλά ενοχλητικά ερεθίσματα ή το άτομο νιώθει ανασφάλεια.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>Είτε το άτομο βιώνει παράλογο φόβο για ένα συγκεκριμένο αντικείμενο είτε είναι προσηλωμένο σε μια απόφαση που πρέπει να ληφθεί χωρίς δεδομένα είτε απλώς χρειάζεται ξεκούραση.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>συγκέντρωση στην ανάγκη πρόβλεψης εξελίξεων ή λήψης αποφάσεων υπό συνθήκες αβεβαιότητας που σχετίζονται με την κοινωνία ή με εργασιακά καθήκοντα (διευθυντές, αναλυτές, επενδυτές, διασώστες).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>Το άτομο χρειάζεται να αναδειχθεί ως ειδικός ή ηγέτης στην κοινωνική σφαίρα. Αυτό έρχεται με νέα δουλειά ή θέση, νέο σχολείο ή νέα ομάδα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>Ή χρειάζεται να αποδείξει κάτι στον εαυτό του. Το άτομο έχει υψηλές απαιτήσεις από τον εαυτό του ή επιθυμεί να αποδείξει την αξία του σε κάποιο κοντινό πρόσωπο.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>Το άτομο είναι σε ειρήνη με τον εαυτό του και τον κόσμο. Ο έλεγχος δεν απαιτείται ή το άτομο ελέγχει μία συγκεκριμένη κατάσταση.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>Η ανάγκη για διαχείριση και έλεγχο στην κοινωνία. Έρχεται με επαγγελματικά καθήκοντα ή με την επιθυμία ελέγχου όσων βρίσκονται πέρα από τις δυνατότητές του.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>Η ανάγκη για διαχείριση και έλεγχο στην οικογένεια. Το άτομο πιέζει τους άλλους ή επιτυγχάνει πράγματα με προσπάθεια της θέλησης.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>Η ανάγκη για επικοινωνία με την κοινωνία. Έρχεται με επαγγελματικά καθήκοντα ή με περιστασιακή ανάγκη.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>Το άτομο μπορεί να είναι επιρρεπές σε κρίσεις πανικού. Η κατάσταση άγχους είναι ασταθής ή η προσωπικότητα είναι πολύ ευαίσθητη.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>εστίαση στην ανάγκη πρόβλεψης εξελίξεων ή λήψης αποφάσεων υπό αβεβαιότητα που σχετίζονται με προσωπικούς στόχους. Μπορεί επίσης να είναι διαισθητική αίσθηση για κάποιο κοντινό πρόσωπο.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>Το επίπεδο διανοητικής συγκέντρωσης.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>Το άτομο βρίσκεται σε αρμονική κατάσταση, γεμάτο δύναμη. Δεν είναι απασχολημένο διανοητικά ή είναι εστιασμένο σε έναν στόχο ή σε μια υπέρτατη ιδέα.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>Είτε το άτομο είναι από τη φύση του πολύ ευκίνητο και δεν μπορεί να συγκεντρωθεί σε έναν στόχο για πολύ. Είτε υπάρχουν αρκετά εξίσου σημαντικά διανοητικά καθήκοντα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>Το άτομο βρίσκεται σε κατάσταση αποσυγκέντρωσης και αφηρημάδας λόγω:&lt;br&gt;- στρες ή πανικού·&lt;br&gt;- ασθένειας·&lt;br&gt;- φαρμάκων·&lt;br&gt;- κόπωσης σε συνδυασμό με επείγοντα καθήκοντα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Το άτομο είναι πολύ κουρασμένο και ανίκανο να ασχοληθεί με διανοητικές δραστηριότητες.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Η ανάγκη για διανοητική συγκέντρωση σε ένα καθήκον για επαγγελματικούς ή κοινωνικά σημαντικούς σκοπούς.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Η ανάγκη για διανοητική συγκέντρωση σε ένα καθήκον για προσωπικούς σκοπούς ή η αποστολή ενθουσιάζει το άτομο.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>Το επίπεδο ψυχοδυναμικής</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>Η ψυχοδυναμική είναι σταθερή: σταθερό, ισχυρό νευρικό σύστημα. Το άτομο βρίσκεται σε αρμονική, ικανοποιημένη κατάσταση ή είναι συγκεντρωμένο σε έναν στόχο.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>Η ψυχοδυναμική είναι ευκίνητη. Πιθανές αιτίες:&lt;br&gt;- πολλά μικρά καθήκοντα·&lt;br&gt;- πάρα πολλά καθήκοντα·&lt;br&gt;- αρκετά μέτρια σημαντικά καθήκοντα·&lt;br&gt;- ψυχική ή σωματική κόπωση.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>Η ψυχοδυναμική είναι ασταθής. Υψηλή αστάθεια. Αδύναμο νευρικό σύστημα. Το άτομο είναι πολύ νευρικό, τα κίνητρα εναλλάσσονται απότομα, το άγχος είναι υψηλό ή επέρχεται πανικός.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>Νευροδυναμικά χαρακτηριστικά</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Το άτομο βρίσκεται σε ισορροπημένη κατάσταση. Ανταποκρίνεται εύκολα σε κάθε καθήκον που του είναι οικείο. Είναι ικανό τόσο για έντονη δραστηριότητα όσο και για δραστηριότητα που απαιτεί συγκέντρωση.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>Υπεροχή των διεργασιών διέγερσης</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>Το άτομο βρίσκεται σε κατάσταση υπερδραστηριότητας και έντονης συναισθηματικής διέγερσης. Η μετρημένη, προσεκτική εργασία είναι τώρα αδύνατη· βοηθά η έντονη σωματική δραστηριότητα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>Το άτομο κινητοποιείται εύκολα - μπορεί εύκολα να αρχίσει να δρα. Τα δραστήρια καθήκοντα του είναι ευκολότερα από τα ήσυχα και η κίνηση το βοηθά να συγκεντρωθεί.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>Υπεροχή των διεργασιών αναστολής</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>Το άτομο βρίσκεται σε κατάσταση έντονης αναστολής. Μπορεί να πρόκειται για διαλογιστική ή βαθιά συγκεντρωμένη κατάσταση ή για σοβαρή κόπωση· βοηθούν η ήπια σωματική δραστηριότητα και το μασάζ.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>Το άτομο τείνει σε καθιστική δραστηριότητα που συνδέεται με αυξημένη συγκέντρωση και επιμέλεια. Εργάζεται καλύτερα στην ησυχία και χρειάζεται χρόνο για να κινητοποιηθεί· βοηθά μια ελαφριά προθέρμανση.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Τα δεδομένα βαθμονόμησης δεν υπάρχουν ή είναι παρωχημένα. Προχωρήστε σε βαθμονόμηση.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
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
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Παρακαλώ περιμένετε. Αξιολόγηση υποβάθρου.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>Ανεμιστήρας</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Τοποθετήστε τον &lt;b&gt;δεξιό αντίχειρα (1R)&lt;/b&gt; στο ηλεκτρόδιο.&lt;br /&gt;&lt;br /&gt;Στη συνέχεια πατήστε το κουμπί &lt;b&gt;ΣΑΡΩΣΗ&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>Παρακαλώ περιμένετε...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>Αυτόματος καθαρισμός</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>Έλλειψη επάνω</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε τον &lt;b&gt;δεξιό αντίχειρα&lt;/b&gt; στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στο κουμπί &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>Σάρωση ενός δακτύλου</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>Επιλέξτε δάκτυλο για σάρωση</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το δάκτυλο στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στο κουμπί &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>Σειρά σαρώσεων</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> δευτ.</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Τοποθετήστε τον μεταλλικό κύλινδρο στο παράθυρο του φακού της συσκευής και κάντε κλικ στο κουμπί &lt;b&gt;Έναρξη&lt;/b&gt;. Πριν από τη βαθμονόμηση καθαρίστε τις γυάλινες επιφάνειες με στεγνό πανί.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>Προεπισκόπηση εικόνας</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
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
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>Ο υπολογισμός και η απεικόνιση δεν είναι διαθέσιμα σε λειτουργία εκτός σύνδεσης. Πραγματοποιήστε τη σάρωση Tolvane εκτός σύνδεσης και συνδεθείτε στο λογισμικό %1 για να δείτε τα αποτελέσματα.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε το αντικείμενο στον φακό της συσκευής και πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στο κουμπί &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Παρακαλώ περιμένετε. Αυτό μπορεί να διαρκέσει λίγες στιγμές.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>Δεν βρέθηκε η συσκευή %1!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>Συνδέστε τώρα τη συσκευή στον υπολογιστή σας.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>Η βαθμονόμηση απέτυχε!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Ελέγξτε τη θέση του μεταλλικού κυλίνδρου και τα δύο άκρα επαφής του καλωδίου βαθμονόμησης και δοκιμάστε ξανά. Αν το μήνυμα εμφανιστεί ξανά, επικοινωνήστε με τον αντιπρόσωπό σας.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>Προετοιμασία των αποτελεσμάτων σας</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>Επανυπολογισμός δακτύλων</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Αφαιρέστε το μεταλλικό κυλινδρικό ένθετο, αερίστε την περιοχή γύρω από το γυάλινο ηλεκτρόδιο και τοποθετήστε ξανά το μεταλλικό κυλινδρικό ένθετο.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτο</numerusform>
            <numerusform>Ο επόμενος κύκλος θα ξεκινήσει σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>Επιλέξτε φάκελο που περιέχει εικόνες δακτύλων</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Η σάρωση ολοκληρώθηκε. Κάντε κλικ στο κουμπί &lt;b&gt;Ανάλυση&lt;/b&gt; για υποβολή.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>Περιμένετε %n δευτερόλεπτο...</numerusform>
            <numerusform>Περιμένετε %n δευτερόλεπτα...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>Δεν ήταν δυνατή η αποστολή της σάρωσης στον διακομιστή. Παραμένει αποθηκευμένη σε αυτόν τον υπολογιστή και μπορεί να σταλεί αργότερα από τη σελίδα &lt;b&gt;Αποστολή&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Σφάλμα κατά τον υπολογισμό των δεδομένων. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>Ανεμιστήρας (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Τοποθετήστε στον φακό της συσκευής το εξής δάκτυλο: &lt;b&gt;%1&lt;/b&gt;. Στη συνέχεια πατήστε το πλήκτρο διαστήματος ή κάντε κλικ στο κουμπί &lt;b&gt;Σάρωση&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>Διακοπή της σάρωσης;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>Δεν έχει καταγραφεί τίποτα ακόμη. Διακοπή της σάρωσης χωρίς αποτέλεσμα;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Εισαγάγετε ετικέτα</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>Αλλαγή του τρέχοντος δακτύλου και επανυπολογισμός;</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>Αφαίρεση εικόνας δακτύλου;</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>Χωρίς εικόνα</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>Η βαθμονόμηση ολοκληρώθηκε.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>Έγινε επαναφορά της συσκευής.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>Δεν απαιτείται βαθμονόμηση</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>Ακύρωση της σειράς; Οι εικόνες που λήφθηκαν θα απορριφθούν.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>Δεν ήταν δυνατή η μέτρηση της αποθηκευμένης εικόνας μιας λήψης, γι&apos; αυτό το σημείο της λείπει από τη σειρά.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>Εικόνες που απαιτούνται ακόμη για &lt;b&gt;Ανάλυση&lt;/b&gt;: %1</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>Νέα σάρωση</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>Λειτουργία εκτός σύνδεσης</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. Εισαγάγετε όνομα ατόμου ή περιβάλλοντος:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Εισαγάγετε το όνομα, την ημερομηνία γέννησης και το φύλο ενός υπάρχοντος χρήστη ακριβώς όπως εμφανίζονται στον λογαριασμό σας. Αν εισαχθούν στοιχεία στα πεδία «Εργασία εκτός σύνδεσης» για νέο χρήστη, θα δημιουργηθεί αυτόματα νέο προφίλ κατά την επόμενη σύνδεση.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>Αρχίστε να πληκτρολογείτε...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. Επιλέξτε τύπο σάρωσης:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>Σάρωση ενός δακτύλου</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Βαθμονόμηση</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>Εισαγωγή παλαιών σαρώσεων</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>Εισαγάγετε το όνομα της σάρωσης ή της τοποθεσίας:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>Πρόσθετες πληροφορίες</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Η σάρωση αποθηκεύτηκε. Για να δείτε τα αποτελέσματα, συνδεθείτε στο λογισμικό και κάντε κλικ στο κουμπί &lt;b&gt;Αποστολή&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>Διακόψτε τη σάρωση.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Οι εικόνες αποθηκεύτηκαν στον φάκελο %1.</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>Δάκτυλα</translation>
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
        <translation>Αποθήκευση ως εικόνα</translation>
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
        <translation>Αποθήκευση όλων των εικόνων</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>Εικόνα %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(στατιστικά)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση των εικόνων</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>Κοιλιακή ζώνη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>Επινεφρίδια</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Σκωληκοειδής απόφυση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>Τυφλό έντερο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>Κυνόδοντας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Κυνόδοντας (κάτω αριστερός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Κυνόδοντας (κάτω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Κυνόδοντας (άνω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>Καρδιαγγειακό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Εγκεφαλική ζώνη (φλοιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Εγκεφαλική ζώνη (αγγεία)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>Κόκκυγας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Κόκκυγας, ζώνη μικρής πυέλου, προστάτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>Κόλον - ανιόν</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>Κόλον - κατιόν</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>Κόλον - σιγμοειδές</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>Κόλον - εγκάρσιο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>Στεφανιαία αγγεία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>Πεπτικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>Δωδεκαδάκτυλο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Αυτιά, μύτη, ιγμόρειο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>Ενδοκρινικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>Επίφυση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>Μάτια</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Πρώτος τομέας (άνω αριστερός κεντρικός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Δεύτερος τομέας (άνω αριστερός πλάγιος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Πρώτος τομέας (άνω δεξιός κεντρικός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>Πρώτος γομφίος (κάτω αριστερός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>Πρώτος γομφίος (άνω αριστερός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>Πρώτος γομφίος (κάτω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>Πρώτος γομφίος (άνω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Πρώτος προγόμφιος (κάτω αριστερός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Πρώτος προγόμφιος (άνω αριστερός 1ος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Πρώτος προγόμφιος (κάτω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Πρώτος προγόμφιος (άνω δεξιός 1ος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>Χοληδόχος κύστη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>Κεφάλι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Καρδιά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>Υποθάλαμος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Ειλεός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>Ανοσοποιητικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>Τομέας (κάτω αριστερός κεντρικός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Τομέας (κάτω αριστερός πλάγιος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Τομέας (κάτω δεξιός κεντρικός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>Γνάθος, δόντια</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>Νήστιδα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Κάφα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>Νεφρά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Αριστερό μάτι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>Αριστερός νεφρός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>Ήπαρ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>Μαστικοί αδένες (για γυναίκες), αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Μαστικοί αδένες, αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>Μυοσκελετικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>Νευρικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>Πάγκρεας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>Πάγκρεας, σπλήνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Πίτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>Υπόφυση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>Προστάτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>Προστάτης (για άνδρες)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Ορθό έντερο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>Αναπνευστικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>Αναπνευστικό σύστημα (αριστερά)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>Αναπνευστικό σύστημα (δεξιά)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>Δεξί μάτι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>Δεξιός νεφρός</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>Ιερό οστό</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>Ιερό οστό, προστάτης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Δεύτερος τομέας (κάτω δεξιός πλάγιος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Δεύτερος τομέας (άνω δεξιός πλάγιος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>Δεύτερος γομφίος (κάτω αριστερός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>Δεύτερος γομφίος (άνω αριστερός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>Δεύτερος γομφίος (κάτω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>Δεύτερος γομφίος (άνω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Δεύτερος προγόμφιος (κάτω αριστερός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Δεύτερος προγόμφιος (άνω αριστερός 2ος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Δεύτερος προγόμφιος (κάτω δεξιός)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Δεύτερος προγόμφιος (άνω δεξιός 2ος)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>Σπονδυλική στήλη - αυχενική μοίρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>Σπονδυλική στήλη - οσφυϊκή μοίρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>Σπονδυλική στήλη - θωρακική μοίρα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>Σπλήνα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>Σπλήνα, πάγκρεας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Τρίτος γομφίος (φρονιμίτης)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>Θωρακική ζώνη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>Θωρακική ζώνη (αριστερά)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>Θωρακική ζώνη (δεξιά)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>Φάρυγγας, λάρυγγας, τραχεία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>Θυρεοειδής αδένας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>Ουρογεννητικό σύστημα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>Ουρογεννητικό σύστημα (αριστερά)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>Ουρογεννητικό σύστημα (δεξιά)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Βάτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>Γιανγκ ουροδόχου κύστης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>Γιανγκ χοληδόχου κύστης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>Γιανγκ παχέος εντέρου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>Γιανγκ λεπτού εντέρου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>Γιανγκ στομάχου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>Γιανγκ τριπλού θερμαστή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>Γιν καρδιάς</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>Γιν νεφρών</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>Γιν ήπατος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>Γιν πνευμόνων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>Γιν περικαρδίου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>Γιν σπλήνας</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>Γιν καρδιάς</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- καρδιαγγειακό σύστημα&lt;br /&gt;- εγκεφαλικός φλοιός&lt;br /&gt;- υποθάλαμος και υπόφυση&lt;br /&gt;- φυτικά όργανα&lt;br /&gt;- εφίδρωση και όσφρηση&lt;br /&gt;- μέγιστη δραστηριότητα 11-13 h, ελάχιστη δραστηριότητα 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;Ο μεσημβρινός της καρδιάς κυβερνά το αίμα και τα αγγεία και είναι η κατοικία του νου: ρυθμίζει τη συνείδηση, τη μνήμη, τη σκέψη και τον ύπνο και εκδηλώνεται στο χρώμα του προσώπου και στη γλώσσα.&lt;br /&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; αίσθημα παλμών, πόνος στο στήθος, δύσπνοια, κρύα χέρια, νυχτερινοί ιδρώτες, ανήσυχος ύπνος, ξηρότητα του λαιμού.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; άγχος, ευερεθιστότητα, έλλειψη χαράς, ανησυχία, δυσκολία στην έκφραση αγάπης και στη σύνδεση με τους άλλους.&lt;br /&gt;Σε κατάσταση ισορροπίας το άτομο είναι ήρεμο και χαρούμενο, σκέφτεται καθαρά, κοιμάται καλά και είναι ανοιχτό σε ζεστές σχέσεις με τους άλλους.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>Γιν πνευμόνων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>Φάση: Μέταλλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- κυκλοφορία των υγρών και της ενέργειας&lt;br /&gt;- απομάκρυνση τοξινών και βλέννας μέσω των πνευμόνων και του δέρματος&lt;br /&gt;- κατάσταση του δέρματος και των μαλλιών&lt;br /&gt;- μέρος του παρασυμπαθητικού νευρικού συστήματος&lt;br /&gt;- μέγιστη δραστηριότητα 3-5 h, ελάχιστη δραστηριότητα 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; βήχας, συχνά κρυολογήματα, δύσπνοια, ξηρό ή ερεθισμένο δέρμα, αδύναμη φωνή, εφίδρωση με την παραμικρή προσπάθεια.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; θλίψη, πένθος που δεν αφήνεται, αίσθημα κενού, δυσκολία να αφήσει κανείς πίσω το παρελθόν.&lt;br /&gt;Σε κατάσταση ισορροπίας η αναπνοή είναι ελεύθερη και βαθιά, το δέρμα καθαρό και το άτομο δέχεται τις αλλαγές και τις απώλειες με ψυχραιμία.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>Γιν ήπατος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>Φάση: Ξύλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- μεταβολισμός και αναγέννηση&lt;br /&gt;- ενεργειακή ισορροπία του σώματος&lt;br /&gt;- ροή και αποθήκευση του αίματος&lt;br /&gt;- τένοντες και σύνδεσμοι&lt;br /&gt;- μέρος των ματιών και του υποφλοιώδους εγκεφάλου&lt;br /&gt;- μέγιστη δραστηριότητα 1-3 h, ελάχιστη δραστηριότητα 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; πονοκέφαλοι, ένταση στους μύες και τους τένοντες, κουρασμένα ή ξηρά μάτια, πεπτικά ενοχλήματα, ακανόνιστοι κύκλοι, αφύπνιση τη νύχτα.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; ευερεθιστότητα, θυμός, ανυπομονησία, απογοήτευση, απότομες αλλαγές διάθεσης.&lt;br /&gt;Σε κατάσταση ισορροπίας το άτομο είναι ευέλικτο, σχεδιάζει και αποφασίζει με ευκολία και αντιμετωπίζει τα εμπόδια με υπομονή.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>Γιν σπλήνας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>Φάση: Γη&lt;br /&gt;Έλεγχος:&lt;br /&gt;- πέψη και πρόσληψη τροφής&lt;br /&gt;- κατανομή της ενέργειας της τροφής&lt;br /&gt;- μεταφορά υγρών&lt;br /&gt;- αίμα και μύες&lt;br /&gt;- αναβολικές ορμόνες&lt;br /&gt;- μέγιστη δραστηριότητα 9-11 h, ελάχιστη δραστηριότητα 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; φούσκωμα, κακή όρεξη ή λαχτάρα για γλυκά, μαλακά κόπρανα, βάρος στα άκρα, κόπωση μετά τα γεύματα, οιδήματα.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; ανησυχία, μηρυκασμός σκέψεων, υπερβολική σκέψη, τάση να φροντίζει κανείς τους άλλους και να ξεχνά τον εαυτό του.&lt;br /&gt;Σε κατάσταση ισορροπίας η πέψη είναι καλή, οι μύες σφιχτοί και το άτομο σκέφτεται πρακτικά και νιώθει κεντραρισμένο.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>Γιν νεφρών</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>Φάση: Νερό&lt;br /&gt;Έλεγχος:&lt;br /&gt;- ουρογεννητικές λειτουργίες&lt;br /&gt;- οστά και νευρικός ιστός&lt;br /&gt;- αναπαραγωγή&lt;br /&gt;- ο αριστερός μεσημβρινός συνδέεται περισσότερο με το ισοζύγιο νερού, ο δεξιός περισσότερο με τις ορμονικές λειτουργίες&lt;br /&gt;- μέγιστη δραστηριότητα 17-19 h, ελάχιστη δραστηριότητα 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; πόνος στη μέση και στα γόνατα, συχνοουρία, κρύα πόδια, βουητό στα αυτιά, πρόωρη κόπωση, εύθραυστα οστά.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; φόβος, ανασφάλεια, έλλειψη θέλησης, αίσθημα εξάντλησης.&lt;br /&gt;Σε κατάσταση ισορροπίας το άτομο έχει αντοχή και θέληση, νιώθει ασφάλεια και διατηρεί καλό ενεργειακό απόθεμα.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>Γιν περικαρδίου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- ρύθμιση του καρδιαγγειακού συστήματος&lt;br /&gt;- αναβολικές διεργασίες&lt;br /&gt;- κατάσταση των αγγείων&lt;br /&gt;- μέγιστη δραστηριότητα 19-21 h, ελάχιστη δραστηριότητα 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; πίεση στο στήθος, ακανόνιστος καρδιακός παλμός, διακυμάνσεις της αρτηριακής πίεσης, ζεστές παλάμες, κακή κυκλοφορία.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; ευαλωτότητα, απομόνωση από τους άλλους, δυσκολία στην εμπιστοσύνη, υπερβολικές συναισθηματικές αντιδράσεις.&lt;br /&gt;Σε κατάσταση ισορροπίας το άτομο προστατεύει την καρδιά χωρίς να την κλείνει και διατηρεί υγιή όρια στις σχέσεις.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>Γιανγκ λεπτού εντέρου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- πέψη στο δωδεκαδάκτυλο και στο λεπτό έντερο&lt;br /&gt;- απορρόφηση νερού&lt;br /&gt;- μέρος του συμπαθητικού νευρικού συστήματος&lt;br /&gt;- μέγιστη δραστηριότητα 13-15 h, ελάχιστη δραστηριότητα 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; κοιλιακός πόνος, κακή απορρόφηση της τροφής, ένταση στον αυχένα και στους ώμους, προβλήματα ακοής.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; σύγχυση, δυσκολία να διακρίνει κανείς το σημαντικό από το ασήμαντο, αναποφασιστικότητα.&lt;br /&gt;Σε κατάσταση ισορροπίας το άτομο κρίνει καθαρά, ταξινομεί καλά τις εντυπώσεις και παίρνει από την τροφή και την εμπειρία ό,τι είναι χρήσιμο.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>Γιανγκ παχέος εντέρου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>Φάση: Μέταλλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- αποβολή άχρηστων ουσιών και βλέννας&lt;br /&gt;- συμμετοχή στη λειτουργία του ουρογεννητικού συστήματος&lt;br /&gt;- μέγιστη δραστηριότητα 5-7 h, ελάχιστη δραστηριότητα 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; δυσκοιλιότητα ή διάρροια, φούσκωμα, δερματικά εξανθήματα, πονόδοντος, πόνος στους ώμους και στα χέρια.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; προσκόλληση σε πράγματα, ανθρώπους και παλιές συνήθειες, ακαμψία, επικριτική στάση.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>Γιανγκ χοληδόχου κύστης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>Φάση: Ξύλο&lt;br /&gt;Έλεγχος:&lt;br /&gt;- λειτουργίες της χοληδόχου κύστης&lt;br /&gt;- μέρος του υποφλοιώδους εγκεφάλου&lt;br /&gt;- μέγιστη δραστηριότητα 23-1 h, ελάχιστη δραστηριότητα 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; πονοκέφαλοι στους κροτάφους, πικρή γεύση στο στόμα, κακή πέψη των λιπαρών, δυσκαμψία των γοφών και των πλευρών.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; αναποφασιστικότητα, πικρία, έλλειψη θάρρους για δράση.&lt;br /&gt;Σε κατάσταση ισορροπίας το άτομο αποφασίζει γρήγορα και δρα με θάρρος και σωστή κρίση.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>Γιανγκ στομάχου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>Φάση: Γη&lt;br /&gt;Έλεγχος:&lt;br /&gt;- λειτουργίες του στομάχου&lt;br /&gt;- μεταβολισμός του συνδετικού ιστού&lt;br /&gt;- μέγιστη δραστηριότητα 7-9 h, ελάχιστη δραστηριότητα 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; καούρα, ναυτία, ερυγές, υπερβολική ή κακή όρεξη, πόνος στο άνω μέρος της κοιλιάς.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; ανησυχία, νευρικότητα, δυσαρέσκεια, ανάγκη για παρηγοριά μέσω του φαγητού.&lt;br /&gt;Σε κατάσταση ισορροπίας η πέψη είναι κανονική και το άτομο νιώθει θρεμμένο και ικανοποιημένο.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>Γιανγκ τριπλού θερμαστή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>Φάση: Φωτιά&lt;br /&gt;Έλεγχος:&lt;br /&gt;- ανάκτηση και κατανομή της ενέργειας&lt;br /&gt;- καταβολικές διεργασίες&lt;br /&gt;- το ορμονικό σύστημα&lt;br /&gt;- μέγιστη δραστηριότητα 21-23 h, ελάχιστη δραστηριότητα 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; διαταραγμένη ρύθμιση της θερμοκρασίας του σώματος, οιδήματα, ορμονικές διακυμάνσεις, αδύναμη ανοσία, ενοχλήματα στα αυτιά.&lt;br /&gt;Σε κατάσταση ισορροπίας το άνω, το μέσο και το κάτω μέρος του σώματος λειτουργούν μαζί και η θερμότητα και τα υγρά κατανέμονται ομοιόμορφα.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>Γιανγκ ουροδόχου κύστης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>Φάση: Νερό&lt;br /&gt;Έλεγχος:&lt;br /&gt;- συνεργασία με τα νεφρά&lt;br /&gt;- μέγιστη δραστηριότητα 15:00 έως 17:00&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Σωματικές ανισορροπίες:&lt;/b&gt; συχνή ή επώδυνη ούρηση, πόνος στην πλάτη κατά μήκος της σπονδυλικής στήλης, δυσκαμψία του αυχένα, πονοκέφαλοι στο πίσω μέρος του κεφαλιού.&lt;br /&gt;&lt;b&gt;Συναισθηματικές ανισορροπίες:&lt;/b&gt; ανησυχία, ζήλια, προσκόλληση σε παλιές μνησικακίες, φόβος για το μέλλον.&lt;br /&gt;Σε κατάσταση ισορροπίας το άτομο νιώθει άνετα, προσαρμόζεται στις αλλαγές και διατηρεί σταθερή ροή ενέργειας κατά τη διάρκεια της ημέρας.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>Διαμόρφωση σελίδας</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>Μορφή</translation>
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
        <translation>Μέγεθος σελίδας</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>Περιθώρια</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>Αριστερά</translation>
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
        <translation>Επάνω</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>Αριθμοί σελίδων</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>Εμφάνιση αριθμών σελίδων</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>Κατακόρυφη θέση</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>Οριζόντια θέση</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>Κεφαλίδα και υποσέλιδο</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>Κεφαλίδα</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>Καθαρισμός</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>Υποσέλιδο</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>Κενό</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm (%3x%4 ίντσες)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 ίντσες</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>Επιλέξτε εικόνα</translation>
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
        <translation>Δάκτυλα</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(παράμετροι)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(ανάλυση ενεργειακής σάρωσης)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(δάκτυλα)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>Δόντια</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>Εννεάγραμμα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>Επιλέξτε τουλάχιστον μία επιλογή</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Ντόσα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>Γιν Γιανγκ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>Όργανα και συστήματα</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>Δάκτυλα και τομείς</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>Προτεινόμενα προϊόντα</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>Η λίστα είναι κενή</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>Πρόγραμμα ενημέρωσης</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα αρχείου&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Όνομα&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Φύλο&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ημερομηνία γέννησης&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Δημιουργία&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Τροποποίηση&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Γενικά&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Στοιχεία χρήστη&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Προσθήκη σημείωσης&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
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
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Το %1 χρειάζεται επιπλέον ελεύθερο χώρο. Ελευθερώστε χώρο στον δίσκο διαγράφοντας παλιά ή περιττά αρχεία.

Ελεύθερος χώρος %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Αρχεία Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του πίνακα στο επιλεγμένο αρχείο.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Αποθήκευση ως PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση προγράμματος περιήγησης. Η διεύθυνση είναι:</translation>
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
        <translation>Byte</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Ημερομηνία τροποποίησης</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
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
        <translation>Σφάλμα</translation>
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
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Βιβλιοδεσία στη μεγάλη πλευρά</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Βιβλιοδεσία στη μικρή πλευρά</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Σελίδες</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Εκτύπωση διπλής όψης</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>Επιλογή...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>Τυπικά</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>Περισσότερα...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>Η συσκευή συνδέθηκε</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>Η συσκευή αποσυνδέθηκε</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>Σύνδεση με τον κεντρικό υπολογιστή</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>Η απομακρυσμένη σύνδεση δημιουργήθηκε</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>Η απομακρυσμένη σύνδεση έκλεισε</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>Σφάλμα σύνδεσης: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>Ανάγνωση byte... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>Εγγραφή byte... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>Ορισμός παραμέτρων επεξεργασίας εικόνας...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>Οι παράμετροι επεξεργασίας εικόνας απορρίφθηκαν</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>Ο αναμεταδότης ρύθμισης δεν είναι προσβάσιμος. Το πρόγραμμα συνεχίζει να προσπαθεί, όλο και πιο αραιά.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_el.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_el.html</translation>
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
        <translation>Πλάτος εικόνας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>Ύψος εικόνας</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>Διατήρηση αναλογίας</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>Αλλαγή μεγέθους εικόνας</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>Α</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R</source>
        <comment>Side</comment>
        <translation>Δ</translation>
    </message>
</context>
<context>
    <name>RPCWorker</name>
    <message>
        <location filename="../../cloud/rpcworker.cpp" line="+70"/>
        <source>The service is busy, try again in a moment.</source>
        <translation>Η υπηρεσία είναι απασχολημένη, δοκιμάστε ξανά σε λίγο.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>Κάθε δευτερόλεπτο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>Κάθε 2 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>Κάθε 3 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>Κάθε 4 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>Κάθε 5 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>Κάθε 10 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>Κάθε 20 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>Κάθε 30 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>Κάθε 60 δευτερόλεπτα</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Δεν είναι δυνατή η δημιουργία σάρωσης στον διακομιστή· επικοινωνήστε με τον διαχειριστή.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα σύνδεσης ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή.
Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>Η εικόνα του δακτύλου δεν ήταν δυνατό να αποθηκευτεί σε αυτόν τον υπολογιστή. Ελευθερώστε χώρο στον δίσκο και σαρώστε ξανά το δάκτυλο.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>Το βίντεο αυτής της σάρωσης δεν ήταν δυνατό να εγγραφεί και δεν διατηρείται.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>Επιλογή συσκευής</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>Επιλογή από τη λίστα:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>Τύπος συσκευής</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>Επιλεγμένη συσκευή:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>Επιλέξτε κατάλληλη συσκευή</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>Εισαγάγετε όνομα φακέλου</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>Επιλέξτε έγκυρο φάκελο</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>Σκοτεινό</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>Μεγάλα εικονίδια γραμμής εργαλείων</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>Τσάκρα</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>Νευρικά κέντρα</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>Έγχρωμη προβολή</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>Απλή προβολή</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>Γραφικές παραστάσεις</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Χρώματα</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>Παράμετροι γραφικής παράστασης</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>Διαβάθμιση</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>Ακρίβεια</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>Εμφάνιση δευτερολέπτων</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>Εμφάνιση σημείων</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>Κύριες καρτέλες</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>Καρτέλες σύγκρισης</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>Χρώμα ετικετών</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>Χρώμα επιλογής</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>Κοινοποίηση εικόνας</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>Σύνδεσμος</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>Εισαγάγετε διεύθυνση email</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>Εισαγάγετε τη διεύθυνση email του παραλήπτη.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>Μη έγκυρη διεύθυνση email.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>Σφάλμα κοινοποίησης.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>Το μήνυμα στάλθηκε.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Παράθυρο διαλόγου</translation>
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
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>Μικρός επεξεργαστής</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>Στοίχιση αριστερά</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>Στοίχιση στο κέντρο</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>Στοίχιση δεξιά</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Χρώμα γραμματοσειράς</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>Επιλογή γραμματοσειράς</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>Τρόπος ζωής</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>Η λίστα είναι κενή</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>Άνω</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Κάτω</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>Εύρος ημερομηνιών:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>Στρες</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>Αυτόματη κλίμακα</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>Βιορυθμοί</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>Σωματικός κύκλος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Συναισθηματικός κύκλος</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Διανοητικός κύκλος</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>Ρύθμιση συσκευής</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>Δεν έχει αποσταλεί</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Απεστάλη</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>Αποστολή...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>Σαρώσεις εκτός σύνδεσης</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Σφάλμα σύνδεσης με τον διακομιστή. Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>Σφάλμα κατά την αποθήκευση του αρχείου %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Διαγραφή σάρωσης;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>Σφάλμα κατά τη φόρτωση του αρχείου %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Μη έγκυρο όνομα σύνδεσης ή κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Τα δεδομένα της σάρωσης ήταν λανθασμένα και δεν είναι δυνατός ο υπολογισμός τους.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>Ελέγξτε τη σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των εικόνων του %1 σε αυτόν τον υπολογιστή. Ελευθερώστε λίγο χώρο στον δίσκο και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>Ανάλυση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>Ανάλυση ενεργειακής σάρωσης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>Σπόνδυλοι</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>Πλήρης σάρωση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>Σάρωση στρες</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>Ένα δάκτυλο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>Δυναμική</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>Εικόνες</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>Παράμετρος</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>Συνολικά</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>Εξαγωγή καρέ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>Παρακαλώ περιμένετε όσο γίνεται η εξαγωγή καρέ</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>Επιλέξτε φάκελο για την αποθήκευση του βίντεο</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση αυτών των βίντεο στο %1:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Σφάλμα κατά την εξαγωγή καρέ για το αρχείο «%1»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>Διαγραφή αρχείου;</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Συνολικός αριθμός αρχείων: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Ελεύθερος χώρος: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Αρχεία %1 (*.vdf);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>Προβολή δακτύλου</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>Αποθήκευση ως εικόνα</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Εμφάνιση αρχικής εικόνας</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Ενεργειακή παλέτα</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Παλέτα αντίθεσης</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Εμφάνιση τομέων</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Εμφάνιση περιγραμμάτων</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>Διαστάσεις έλλειψης</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Ακτίνα εσωτερικού κύκλου</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Εμβαδόν</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>Εμβαδόν (Δ)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Ενέργεια (Δ), ×10&lt;sup&gt;-2&lt;/sup&gt; Joule</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Μέση ένταση λάμψης</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Εσωτερικός θόρυβος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Εσωτερικός θόρυβος, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Μήκος εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Ακτίνα εσωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Μήκος εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Ακτίνα εξωτερικού περιγράμματος</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Συντελεστής εντροπίας</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Συντελεστής μορφής</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>Παράμετροι φάσματος</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>Μέγιστη ένταση</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Ελάχιστη ένταση:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Μέση ένταση:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Ένταση κορυφής:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Εύρος φάσματος:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Θέση ιστογράμματος</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Ένταση:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>Αριθμός εικονοστοιχείων:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>Αναγνωριστικό chip</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>Επίπεδο μαύρου</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>Ενίσχυση</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>Ενέργεια εκκένωσης</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>Επίπεδο ισχύος</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>Καθυστέρηση</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>Προπορεία</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>Κύρια</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>Φάσμα</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>Ισοϋψής</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>Πληροφορίες συσκευής</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>Όλοι οι τομείς</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>Ολόκληρη η εικόνα</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>Αποθήκευση εικόνας δακτύλου</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>Αρχεία PNG (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Εμβαδόν&lt;/b&gt; - Ποσότητα κβάντων φωτός που παράγει το υποκείμενο σε μονάδες υπολογιστή - εικονοστοιχεία.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Εμβαδόν (Δ)&lt;/b&gt; - λόγος του εμβαδού της λάμψης του τεσσαγράμματος προς το εμβαδόν της λάμψης του κυλίνδρου βαθμονόμησης (για τομέα ή ολόκληρη την εικόνα).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Κανονικοποιημένο εμβαδόν &lt;/b&gt;- ο λόγος του εμβαδού του τεσσαγράμματος προς το εμβαδόν του εσωτερικού οβάλ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Ένταση&lt;/b&gt; - Μέση ενέργεια της εκπομπής φωτός σε μονάδες υπολογιστή.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Εσωτερικός θόρυβος&lt;/b&gt; - Ποσότητα φωτός στο εσωτερικό περίγραμμα του τεσσαγράμματος – χαρακτηριστικό της δραστηριότητας του οργανισμού.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Ενέργεια&lt;/b&gt; - Ενέργεια του φωτός σε 10&lt;sup&gt;-2&lt;/sup&gt; Joule.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Ενέργεια (Δ)&lt;/b&gt; - ενέργεια διορθωμένη ως προς το γωνιακό μέγεθος των τομέων.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;ΣΕ (Συντελεστής εντροπίας)&lt;/b&gt; - ο λόγος του εξωτερικού περιγράμματος του τεσσαγράμματος προς το εσωτερικό περίγραμμα.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;ΣΜ (Συντελεστής μορφής)&lt;/b&gt; - υπολογίζεται με τον τύπο: ΣΜ = aL&lt;sup&gt;2&lt;/sup&gt;/S, όπου L είναι το μήκος του εξωτερικού περιγράμματος του τεσσαγράμματος και S το εμβαδόν του τεσσαγράμματος.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Νόρμες των υπολογιζόμενων παραμέτρων για τομέα ή ολόκληρη την εικόνα.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>Ενέργεια (Δ)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>Πολύ χαμηλή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Χαμηλή</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>Βέλτιστη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>Αυξημένη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>Προβολή αρχείων καταγραφής</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Πληκτρολογήστε για αναζήτηση...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>Αναζήτηση προς τα εμπρός</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>Αναζήτηση προς τα πίσω</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>Ολόκληρες λέξεις</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>Καθαρισμός όλων</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <location filename="../../pictures/yinyangwidget_p.cpp" line="+95"/>
        <source>Yang</source>
        <translation>Γιανγκ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>Γιν</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>Προσθήκη ατόμου</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>Ημερομηνία γέννησης</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>Προσθήκη σημείωσης</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>Επεξεργασία ατόμου</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Διαγραφή ετικέτας;</translation>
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
        <translation>Joule</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>Ισορροπία</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>Επεξεργασία ετικέτας</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Εισαγάγετε όνομα</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Ελέγξτε την κατακόρυφη θέση της μπλε γραμμής στα εξής δάκτυλα: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Μέρος της λάμψης του δακτύλου έχει αποκοπεί! Μετακινήστε πιο κοντά στο κέντρο του πλαισίου της εικόνας τα εξής δάκτυλα: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>αριστερά και δεξιά</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Βεβαιωθείτε ότι και τα δύο δάκτυλα είναι σωστά τοποθετημένα - τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>Βεβαιωθείτε ότι ο %1 και ο %2 πιέζονται με ίση δύναμη και βρίσκονται στη σωστή θέση - τα μεγέθη των εικόνων διαφέρουν πολύ.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του αριστερού και του δεξιού χεριού στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του αντίχειρα δεν πρέπει να είναι μικρότερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του αριστερού χεριού στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του αντίχειρα δεν πρέπει να είναι μικρότερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του δεξιού χεριού στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του αντίχειρα δεν πρέπει να είναι μικρότερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση του δείκτη, του μέσου και του παράμεσου του αριστερού και του δεξιού χεριού στο ηλεκτρόδιο. Τα μεγέθη των εγγεγραμμένων ελλείψεων πρέπει να είναι σχεδόν ίσα.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση του δείκτη, του μέσου και του παράμεσου του αριστερού χεριού στο ηλεκτρόδιο. Τα μεγέθη των εγγεγραμμένων ελλείψεων πρέπει να είναι σχεδόν ίσα.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση του δείκτη, του μέσου και του παράμεσου του δεξιού χεριού στο ηλεκτρόδιο. Τα μεγέθη των εγγεγραμμένων ελλείψεων πρέπει να είναι σχεδόν ίσα.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του αριστερού και του δεξιού χεριού στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του μικρού δακτύλου δεν πρέπει να είναι μεγαλύτερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του αριστερού χεριού στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του μικρού δακτύλου δεν πρέπει να είναι μεγαλύτερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Ελέγξτε την πίεση και τη σωστή τοποθέτηση των δακτύλων του δεξιού χεριού στο ηλεκτρόδιο. Το μέγεθος της εγγεγραμμένης έλλειψης του μικρού δακτύλου δεν πρέπει να είναι μεγαλύτερο από εκείνο των άλλων δακτύλων.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Όνομα &amp;αρχείου:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Αρχεία τύπου:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Γονικός φάκελος</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Νέος φάκελος</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Εμφάνιση &amp;κρυφών αρχείων</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Πρόσφατες τοποθεσίες</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Ο υπολογιστής μου</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Αρχείο %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
</context>
</TS>
