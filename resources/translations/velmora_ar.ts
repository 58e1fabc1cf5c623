<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>الرجاء إدخال التسمية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> ساعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>تعديل التسمية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>الرجاء إدخال الاسم</translation>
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
        <translation>الإجهاد</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>هيمنة الطاقة اليسرى</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>هيمنة الطاقة اليمنى</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>المرونة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>الطاقة ي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>الطاقة م</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>معامل الشكل ي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>معامل الشكل م</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>عدد الأعضاء غير المتوازنة يسارًا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>عدد الأعضاء غير المتوازنة يمينًا</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>التوازن الودي/اللاودي</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>متزايد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>عالٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>عالٍ جدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>مفرط</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>منخفض قليلًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>مرتفع قليلًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>عالٍ</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>عالٍ</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>منخفض قليلًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>متوسط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>عالٍ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>منخفض قليلًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>مثالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>مرتفع قليلًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>عالٍ</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>تعذّرت قراءة الإعدادات من %1. يتابع البرنامج عمله بإعداداته الافتراضية ويترك الملف كما هو. لن تُحفظ التغييرات التي تُجرى الآن.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>تعذّر حفظ الإعدادات في %1. ستضيع التغييرات التي تُجرى الآن عند إغلاق البرنامج.</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>YYYY</source>
        <translation>السنة</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>تفاصيل عرض الطاقة</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>مرِّر المؤشر فوق كل صورة من صور عرض الطاقة لاختيار عضو أو جهاز لعرضه.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (القطاع: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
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
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>عرض الحالة المتوازنة</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>قبل - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>بعد - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>مرِّر المؤشر فوق كل شاكرا لرؤية وصفها</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>حفظ حقل الطاقة</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(حقل الطاقة)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(الشاكرات)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>مقارنة الحقول</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>جميع الأجهزة</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>الدورة الفكرية</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>العرض من</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>محرر البرامج النصية</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>المخرجات</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>اكتب للبحث عن معامل...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>تشغيل الكل</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>إدراج</translation>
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
        <translation>تم تعديل المستند.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>فتح برنامج نصي</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>برامج نصية (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>تعذّر فتح «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>تعذّرت الكتابة إلى الملف «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>حفظ البرنامج النصي</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>تم إيقاف البرنامج النصي بعد تشغيله لمدة %n ثانية.</numerusform>
            <numerusform>تم إيقاف البرنامج النصي بعد تشغيله لمدة ثانية واحدة.</numerusform>
            <numerusform>تم إيقاف البرنامج النصي بعد تشغيله لمدة ثانيتين.</numerusform>
            <numerusform>تم إيقاف البرنامج النصي بعد تشغيله لمدة %n ثوانٍ.</numerusform>
            <numerusform>تم إيقاف البرنامج النصي بعد تشغيله لمدة %n ثانية.</numerusform>
            <numerusform>تم إيقاف البرنامج النصي بعد تشغيله لمدة %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>استثناء غير معالج في السطر %1: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;نتائج %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>خطأ في حساب البيانات. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>فشلت المعايرة. الرجاء التحقق من توصيل كبل المعايرة والمحاولة مرة أخرى. إذا استمرت المشكلة، فاتصل بالممثل المحلي.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>موضع أسطوانة التيتانيوم غير صحيح.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>تعذّرت معايرة الجهاز.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>لا يحتاج محاكي الجهاز إلى معايرة: فليست لديه طاقة لضبطها.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>إعدادات الالتقاط</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>موضع القطع الناقص</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>إظهار القطاعات</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>إعادة ضبط موضع القطع الناقص</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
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
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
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
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>الضجيج الداخلي، %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>معاملات الطيف</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>نصف قطر منطقة التحليل</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>الحصول على صورة</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>معاملات الجهاز</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>قائمة البطاقات</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>إضافة بطاقة</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>تصفية حسب التسمية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>لصق المسح</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>بدون تسمية</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>تسمية فارغة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>تعديل التسميات...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>هل تريد حذف المستخدم &lt;b&gt;%1&lt;/b&gt;؟</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>ذ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>أ</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>رقم الشاكرا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>اسم الشاكرا</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>اسم المركز</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>الإسقاط على المستوى الجسدي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>الإحساس المتحكَّم به</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>الجوانب النفسية</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>الجوانب الجسدية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>المظاهر الوظيفية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>أثر العمل مع الشاكرا</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>اللون البديل</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>مولادهارا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>مركز الجهاز العصبي 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>طاقة الأرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>نهاية العمود الفقري بين الشرج والأعضاء التناسلية، منطقة العجان</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>القوة الحيوية، القوة، القدرة على التحمل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>حاسة الشم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>الأمان، الحكمة، الصبر، اليقظة، الأنانية، الدفاع عن النفس، الكفاح</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>الغدة الكظرية، الهيكل العظمي، العمود الفقري، الحبل الشوكي، الكلية، المستقيم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>الأجهزة التناسلية، منطقة الحوض، الأعضاء الجنسية، الفحولة، ووظائف السوائل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>وظائف الحركة، القدرة على التحمل، القوة البدنية، مقاومة البرد والتعب، إحساس الجسم بوزنه</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>تعزيز المناعة، التفاؤل، الشعور بالاستقرار وبأرض صلبة تحت القدمين</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>سفادهيشثانا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>مركز الجهاز العصبي 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>الماء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>طاقة الحياة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>على بعد 4-6 سم أسفل السرة، بمستوى عظم العانة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>الجاذبية، الإبداع المادي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>التذوق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>الشغف، تقدير الذات، الخوف، السلطة، العدوانية، الازدراء، الأنانية، الاقتصاد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>الجهاز الهضمي، الأمعاء، الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>الغدة الكظرية، العظام، الأسنان، الأظافر. وتتحكم أيضًا في الدم والكليتين والمثانة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>الهضم والامتصاص، توازن الماء والأملاح، الوظائف التناسلية، الحسية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>تحسّن الهضم، الحيوية، بهجة الحياة، حالة عاطفية متوازنة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>مانيبورا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>مركز الجهاز العصبي 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>النار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>الأخلاق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>على بعد 5-7 سم فوق السرة، الضفيرة الشمسية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>الإرادة، المثابرة، القوة، العزم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>البصر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>التعبير عن الذات، توكيد الذات، الشجاعة، الانفعالية، الحماس، المكر، الخوف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>المعدة، البنكرياس، الغدد الإخراجية، الكبد، الضفيرة الشمسية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>البنكرياس، الكبد، الجهاز الهضمي، الطحال، المرارة، وأسفل الظهر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>الاستقلاب، الهضم، تنظيم حرارة الجسم، النشاط البدني والقدرة على العمل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>الثقة بالنفس، وضوح الهدف، مزاج متزن، استقلاب منتظم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>أناهاتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>مركز الجهاز العصبي 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>الهواء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>الحب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>مركز الصدر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>الحب، اللطف، التعاطف، الانسجام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>أعضاء اللمس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>الالتزام، المسؤولية، التعاطف، محبة القريب، التردد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>الجهاز القلبي الوعائي، الدورة الدموية، الرئتان، الغدة الدرقية، الغدد الثديية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>الدورة الدموية، نظم القلب، عمق التنفس، تنظيم ضغط الدم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>الهدوء، الانفتاح على الآخرين، نظم قلب متناغم، تنفس أسهل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>فيشودها</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>مركز الجهاز العصبي 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>الأثير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>الإبداع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>قاعدة العنق، الغدة الزعترية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>الإبداع، الانسجام، رباطة الجأش، تحقيق الذات</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>السمع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>العاطفة، الإلهام، الخلق، الاجتماعية، النشاط العاطفي الروحي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>الحبل الشوكي، الحلق، العنق، المريء، القلب، الرئتان</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>الغدة الدرقية، العنق، الحلق، الصوت، المسالك الهوائية، الجزء العلوي من الرئتين، المزاج والطاقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>التنفس، البلع، الكلام والصوت، هرمونات الغدة الدرقية</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>كلام واضح وواثق، سهولة التعبير عن الذات، استقلاب أكثر انتظامًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>آجنا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>مركز الجهاز العصبي 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>النور</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>العقل، الحدس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>مركز الدماغ، الغدة الصنوبرية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>الحكمة، الإرادة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>الحدس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>العقل، الإرادة، الذكاء، المنطق، التعاطف، الإلهام، التوجيه، التحليل، الخيال</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>الدماغ، الغدة النخامية، الوطاء، الرأس، الجهاز العصبي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>الغدة النخامية والغدة الصنوبرية، جهاز الغدد الصماء، نصف الدماغ الأيسر، الأنف، العينان، الجيوب الأنفية، الجهاز العصبي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>التركيز، الذاكرة، إيقاع النوم، تناسق الحواس</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>صفاء التفكير، ذاكرة أفضل، نوم عميق، حدس أقوى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>ساهاسرارا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>مركز الجهاز العصبي 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>الإرادة، الوعي، الإبداع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>قمة الرأس، الهامة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>الإدراك الكوني، الوعي الفائق، الوحدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>العقل الجمعي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>الروحانية، الحكمة، الاستنارة، تحقيق الذات، الإيثار، النزاهة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>الدماغ، الغدة الصنوبرية، الجلد، التكاثر، التوازن الهرموني</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>الوطاء، المخ، نصف الدماغ الأيمن، الغدة النخامية، الجهاز العصبي المركزي، عمل العقل الباطن</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>تنظيم الجهازين العصبي والهرموني، إيقاع النوم واليقظة، الحيوية العامة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>السلام الداخلي، الإحساس بالهدف، توازن الهرمونات، راحة أعمق</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - البقاء والأمان وحيوية الجسم. الانطواء الشديد: القلق، عدم الثقة، الخوف من التغيير، الانغلاق على الذات. الانبساط الشديد: الجشع، العدوانية، العناد، السعي إلى التملك والهيمنة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - المتعة والجنسانية وبهجة الحياة. الانطواء الشديد: الشعور بالذنب، الرغبات المكبوتة، البرود العاطفي. الانبساط الشديد: الاعتماد على المتعة، الغيرة، التلاعب بالآخرين.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - الإرادة والقوة وتقدير الذات. الانطواء الشديد: الشك في الذات، التردد، الخوف من الفشل. الانبساط الشديد: الرغبة في السيطرة، الغضب، الطموح بأي ثمن.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - الحب والتعاطف والعلاقات مع الآخرين. الانطواء الشديد: الوحدة، الاستياء، الخوف من القرب. الانبساط الشديد: التضحية بالذات، الحب التملكي، الاعتماد على استحسان الآخرين.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - التواصل والتعبير عن الذات والإبداع. الانطواء الشديد: الخجل، صعوبة البوح، مشاعر غير معبَّر عنها. الانبساط الشديد: الثرثرة، الغطرسة، عدم القدرة على الإصغاء.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - الذكاء والحدس والبصيرة. الانطواء الشديد: الارتباك، أحلام اليقظة، الهروب من الواقع. الانبساط الشديد: الدوغمائية، العقلانية الباردة، عدم تقبل الآراء الأخرى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - الروحانية ومعنى الحياة والوحدة مع العالم. الانطواء الشديد: اللامبالاة، الشعور بالفراغ، فقدان المعنى. الانبساط الشديد: التعصب، الانفصال عن الحياة اليومية، الشعور بالاصطفاء.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>مراكز الجهاز العصبي الذاتي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>الأعضاء والأجهزة الخاضعة للتحكم:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>التفسير النفسي الجسدي للشاكرات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>يعرض عرض الشاكرات مراكز الطاقة في الجسم. حجم المركز هو مستوى طاقة القطاعات التابعة له؛ وتوازنه هو الفرق بين طاقات قطاعاته اليسرى واليمنى.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>تتبع قطاعات الشاكرات تقاليد الطب الأيورفيدي وتختلف عن قطاعات صور الأصابع.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>على الرسم البياني، يضم الممر الرمادي أو الأخضر القيم المثلى، والممر الأصفر القيم التي تستحق الانتباه، والممر الأحمر القيم البعيدة عن المستوى الأمثل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>يمثل الجانب الأيسر من الشاشة الحياة الاجتماعية والانبساط، والجانب الأيمن الحياة الخاصة والانطواء.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>حفظ الموسيقى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>تعذّرت كتابة الموسيقى في %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>تعذّر إنشاء الموسيقى لأنه تعذّرت قراءة العينة الصوتية %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>تعذّر إنشاء الموسيقى لأن المقطع طويل جدًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>تعذّر إنشاء الموسيقى.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>عدم التناظر</translation>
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
        <translation>المحاذاة</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>متوسط الطاقة</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>معلومات المركز العصبي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>معلومات الشاكرا</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>منفتح</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>الحياة الاجتماعية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>نحو الآخرين</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>العمل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>منطوٍ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>المشاعر الداخلية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>نحو الذات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>البيت</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>مقارنة</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>قارن</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>محو الكل</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>إزالة من المقارنة؟</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>الرسوم البيانية</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>السحابة</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;منخفض جدًا&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;منخفض&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;مثالي&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;عالٍ&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;عالٍ جدًا&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص العصبية الديناميكية</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>الرسوم البيانية</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>العصبية الديناميكية</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>عرض ملون</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>الطاقة اليسرى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>الطاقة الأمامية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>الطاقة اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>محاذاة الشاكرات</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>الأوسط</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>محاذاة المراكز العصبية</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>جارٍ التحميل... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>مقارنة: %1 - المخططات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>مقارنة: %1 - الرسوم البيانية</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>مقارنة: %1 - السحابة</translation>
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
        <translation>مقارنة: %1</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>إحصاءات المقارنة: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>مقارنة حقل الطاقة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>مقارنة المخطط</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>توازن %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>مقارنة الحقول</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>مقارنة المعاملات</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>جارٍ إعداد التقرير...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>أمام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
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
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>يين</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>يانغ</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>القطاع</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>ذ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>أ</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <location filename="../../cards/datecombowidget.cpp" line="+38"/>
        <source>DD</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY</source>
        <translation>السنة</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>تصفية التاريخ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>محو</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>إعداد الجهاز</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>صورة غير مُرشَّحة</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>إظهار مركز الصورة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>مركز الصورة (X، Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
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
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع العلوي، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع السفلي، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع الأيسر، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>طاقة القطاع الأيمن، 10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>الفرق بين الأعلى والأسفل، %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>الفرق بين اليسار واليمين، %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>معاملات الطيف</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>إظهار الطيف المُرشَّح</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>خط التساوي</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>فحص مراقبة الجودة</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>القطع الناقص الداخلي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>التحكم في الشحن</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>إرسال إلى قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>جارٍ الاتصال... الرجاء الانتظار.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>مرشح الضجيج</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>المستوى</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>الحصول على صورة</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>قراءة المعاملات</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>سلسلة مسح</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>عدد الصور</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> ث</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>معاملات الجهاز</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>قيد التنفيذ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>الرجاء إخراج حشوة الأسطوانة المعدنية، وتهوية المنطقة المحيطة بالقطب الزجاجي، ثم إعادة حشوة الأسطوانة المعدنية إلى مكانها.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانية واحدة</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانيتين</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثوانٍ</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>نصف القطر الداخلي غير صحيح: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>توازن الطاقة بين الجزأين العلوي والسفلي من الصورة غير صحيح %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>توازن الطاقة بين الجزأين الأيسر والأيمن من الصورة غير صحيح %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>تم تعيين قيمة جديدة: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>المعاملات غير موجودة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>موجود بالفعل في قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>نوع جهاز غير معروف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>نجح فحص مراقبة الجودة.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>الرجاء إيقاف فحص مراقبة الجودة.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>جارٍ تحميل معلومات الجهاز...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>خطأ في تحميل البيانات</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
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
        <translation>غير معروف</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>تاريخ البدء</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>تاريخ آخر التقاط</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>تاريخ آخر معايرة</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>إجمالي عدد عمليات المسح</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>إجمالي عدد عمليات الالتقاط</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>تطبيق التغييرات</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>لم يؤكد الجهاز المعاملات.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>إعادة التعيين إلى الافتراضي</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>الرجاء إدخال الاسم</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>يوجد إعداد مسبق بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>هل تريد حذف الإعداد المسبق؟</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>معرّف من قبل المستخدم</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>القولون الصاعد</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>القولون النازل</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>الاثنا عشري</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>الوطاء</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>الفك، الأسنان الجانب الأيسر</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>الفك، الأسنان الجانب الأيمن</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>المستقيم، البروستاتا</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>الجزء الأيمن من القلب</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>العجز، البروستاتا</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>القولون السيني</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري - المنطقة العنقية</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري - المنطقة القطنية</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري - المنطقة الصدرية</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>الغدة الدرقية، الحلق، الحنجرة، الرغامى</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>القولون المستعرض</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>إظهار التسميات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>إظهار العنوان</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>يمين</translation>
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
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>مرتبط بالعناصر</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>يتحكم في</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>مرتبط بالأعضاء التالية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>قد تشمل سمات عدم التوازن</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>لاستعادة التوازن، يوصي الأيورفيدا بـ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <location filename="../../interpretation/doshainformation.cpp" line="+23"/>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>الهواء والأثير (الفضاء)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>الحركة، بما في ذلك التنفس والدورة الدموية والنبضات العصبية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>القولون، الدماغ، الفخذان، العظام، الكلية، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>القلق، الأرق، جفاف الجلد، ومشكلات الهضم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>الأطعمة الدافئة والمغذية، والروتين المنتظم، والممارسات التي تعزز الثبات والاسترخاء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>النار والماء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>الهضم، الاستقلاب، وإنتاج الطاقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>الأمعاء الدقيقة، الكبد، الطحال، المرارة، الكلية، القلب، البنكرياس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>سرعة الانفعال، الالتهاب، الحموضة، ومشكلات الجلد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>الأطعمة المبرِّدة والمهدِّئة، واليقظة الذهنية، والأنشطة التي تعزز حالة من الهدوء والاتزان</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>كافا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>الأرض والماء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>البنية والترطيب في الجسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>المعدة، الرئتان، التامور، المُسخِّن الثلاثي، المثانة البولية، البنكرياس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>الخمول، زيادة الوزن، الاحتقان، ومشكلات الجهاز التنفسي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>الأطعمة الدافئة والخفيفة، والتمارين المنتظمة، والأنشطة التي تعزز التنشيط والدفء</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>يصف الأيورفيدا، الطب التقليدي في الهند، ثلاث دوشات هي فاتا وبيتا وكافا: قوى مكوّنة من العناصر الخمسة تتحكم في عمليات الجسم والعقل. يولد كل شخص بتكوين فردي، وهو مزيج من الدوشات الثلاث تغلب فيه عادةً واحدة أو اثنتان منها. وما دامت الدوشات محافظة على نسب هذا التكوين يبقى الشخص بصحة جيدة؛ أما إذا اشتدت إحداها أو ضعفت أكثر من اللازم فإن التوازن يختل، ويُعد هذا الاختلال سببًا للمشكلات الصحية.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>انحراف الطاقة</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>معلومات الدوشا</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>مشكلة في فتح ملف الحفظ «%1»: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>ملف الحفظ غير مفتوح.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>مشكلة في الكتابة إلى ملف الحفظ «%1»: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>تعديل المستند</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>إدراج صورة</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>طباعة المستند</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>تعذّرت كتابة المستند إلى %1؛ لم تتم مشاركة أي شيء.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل المستند.
هل تريد حفظ التغييرات؟</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>تعديل صورة الإصبع</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>حجم الفرشاة</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>تعديل القطع الناقص</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>إعادة ضبط القطع الناقص</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>تعديل الصورة</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>لون التعبئة</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>تعديل المسح المسجّل دون اتصال</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>العضو</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>جول</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>عالٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>عالٍ جدًا</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>الطاقة</translation>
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
        <translation>اللون</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>قيمة HS اليسرى</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>قيمة HS اليمنى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>طبيعي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>عالٍ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>مستوى الطاقة: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>استنتاجات وتوصيات نمط الحياة&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;من فريق نمط الحياة في Velmora، وفقًا لتوصيات مستشارينا في التغذية والعافية&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>تحتاج الجوانب التالية من حياتك إلى تصحيح:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>نمط حياتك مثالي! كيف حققت ذلك؟! الرجاء مشاركة أسرارك مع الآخرين.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>نمط حياتك شبه مثالي. نحن معجبون حقًا!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>نمط حياتك طبيعي، لكن هناك مجال للتحسين. يمكنك أن تفعل أفضل من ذلك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>نمط حياتك عادي، لكن بإمكانك تحسينه!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>أعدّ فريق نمط الحياة في Velmora توصيات نمط الحياة بالتعاون مع مستشارين معتمدين في التغذية والعافية. للحصول على خطة شخصية ومزيد من التوصيات، اسأل الأخصائي الذي أجرى لك المسح.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>الأصابع</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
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
        <translation>حفظ كصورة</translation>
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
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>حفظ جميع الصور</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>عرض الحالة المتوازنة</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>عرض ملون</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>توازن يين – يانغ</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>الجانب الأيسر</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>الجانب الأيمن</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>خط الطاقة</translation>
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
&lt;td&gt;منخفض&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;منخفض قليلًا&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;مثالي&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;مرتفع&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;عالٍ&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>عرض مخطط المساحة الأمثل</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>عرض مخطط الطاقة الأمثل</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>إظهار مخطط المساحة</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>طاقة الأعضاء</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>تحليل مسح الطاقة</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>مرِّر المؤشر لرؤية الوصف</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>لاستخدام الموسيقى الفردية يجب أن يتوفر لديك Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>كيف يُفسَّر؟</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>احتياطي الطاقة</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>السن</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>الأعضاء</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>خطوط الطاقة</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>يمكنك هنا رؤية التوزيع الفعلي للقطاعات لكل إصبع بالنقر على أي إصبع، فتظهر نافذة منبثقة.&lt;br&gt;&lt;br&gt;انقر على زر لوحة الألوان (في الزاوية العلوية اليسرى من النافذة المنبثقة) لرؤية الصورة الخام بتدرج الرمادي.&lt;br&gt;يستخدم هذا الوضع 256 درجة، لذا فهو أغنى بالمعلومات في التحليل البصري من الوضع الملون الذي لا يضم سوى 10 درجات.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>يُستخدم هذا التبويب للتقييم البصري للتوهج بهدف اكتشاف الانبعاثات غير الطبيعية.&lt;br&gt;الضوء المحيط بنموذج الجسم ليس هالة: إنه إسقاط لقطاعات صور الأصابع.&lt;br&gt;ألوانه اصطناعية؛ فالتوهج الحقيقي بتدرج الرمادي، ويمكن رؤية الصور الخام في تبويب «الأصابع» بوضع تدرج الرمادي.&lt;br&gt;تفيد هذه الصور في التحليل البنيوي للتوهج وفي مقارنته بدليل «أنواع صور Photra/Lumex»، الذي يمكن طلبه من موزع Velmora المحلي.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>يتناول برنامج «يين يانغ» 12 خط طاقة وفقًا للطب الصيني التقليدي (TCM).&lt;br&gt;&lt;br&gt;في الطب الصيني التقليدي توجد نقاط ستة خطوط طاقة على اليدين وستة على القدمين، بينما يتبع مخطط قطاعات Velmora نظام سو جوك. يربط هذا العرض بين النظامين ويحلل خطوط الطاقة في الطب الصيني التقليدي عبر نقاط سو جوك.&lt;br&gt;&lt;br&gt;لا يُحسب التوازن لخطوط الطاقة التي ليس لها سوى قطاع واحد على اليدين.&lt;br&gt;&lt;br&gt;القيمتان المعروضتان هما طاقة خط الطاقة (متوسط طاقة قطاعاته) وتوازنه (الفرق بين قطاعاته اليسرى واليمنى بالنسبة المئوية).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>يُحسب &lt;b&gt;مؤشر الإجهاد&lt;/b&gt; باستخدام مجموعة من معاملات Velmora، ويصف مستوى الإجهاد الفسيولوجي.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>هادئ [0.0 &amp;gt; 2.0]: الجسم مسترخٍ، في حالة راحة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>مثالي [2.0 &amp;gt; 3.0]: مستوى نشاط طبيعي.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>متزايد [3.0 &amp;gt; 4.0]: يتعامل الجسم مع حمل متزايد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>عالٍ [4.0 &amp;gt; 6.0]: حمل شديد؛ يوصى بالراحة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>عالٍ جدًا [6.0 &amp;gt; 8.0]: الاحتياطيات تُستنزف.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>مفرط [8.0 &amp;gt; 10.0]: إنهاك؛ يجب تخفيف الحمل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;الطاقة&lt;/b&gt; هي طاقة الفوتونات في المجال الكهرومغناطيسي، وتصف الطاقة الكلية للجسم.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>منخفض [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>منخفض قليلًا [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>مثالي [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>مرتفع قليلًا [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>عالٍ [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>&lt;b&gt;التوازن&lt;/b&gt; بين الجهازين الودي واللاودي، بوحدة ×10⁻² جول:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>مثالي [0 - 1.5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>متوسط [1.5 - 2.3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>عالٍ [&amp;gt; 2.3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;المرونة&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>مثالي [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>منخفض [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>يقارن &lt;b&gt;احتياطي الطاقة&lt;/b&gt; مخطط المساحة بمخطط الطاقة:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] منخفض</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] منخفض قليلًا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] متوسط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] طبيعي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] عالٍ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>تستند قيمة كل عضو وجهاز إلى معامل المساحة للتوهج: النسبة بين أسطوانة المعايرة وتوهج الإصبع.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>يعني الاختلاف بين المخططين الأيسر والأيمن:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>التكيف مع الإجهاد؛</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>التعافي، أو بداية مرض؛</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>مشكلات على المستوى الواعي، مع عدد أكبر من القطاعات المضطربة في المخطط الأيمن؛</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>مشكلات على مستوى اللاوعي، مع عدد أكبر من القطاعات المضطربة في المخطط الأيسر.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt; (المساحة التكاملية) هو متوسط المخطط ويبين مستوى تكيف الجسم:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>منخفض جدًا [-2.0&amp;gt;-3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>إنهاك؛ احتياطيات التكيف مستنفدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>منخفض [-0.6&amp;gt;-2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>تكيف منخفض؛ تعب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>طبيعي [-0.6&amp;gt;1.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>مستوى جيد من التكيف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>عالٍ [1.0&amp;lt;2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>توتر؛ يعمل الجسم بمستوى مرتفع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>عالٍ جدًا [2.0&amp;lt;3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>توتر شديد؛ حالة استثارة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>تستند قيمة كل عضو وجهاز إلى معامل الطاقة (المساحة * الشدة * معامل التصحيح).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>القيم هي نفسها الموجودة في تبويبي «التوازن» و«طاقة الأعضاء».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>يُقارن المخططان الأيسر والأيمن كما في تبويب «مخطط المساحة»:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>تذكّر الأعضاء ذات القيم الأعلى والأدنى: فهي تستحق النظر إليها في التبويبات الأخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>تُظهر مقارنة عمليات المسح في وضع المقارنة القطاعات التي تغيرت أكثر من غيرها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>يضع زر «إظهار مخطط المساحة» المخططين أحدهما فوق الآخر، لتبرز الفجوات الأكبر والأصغر أو السالبة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>احتياطي الطاقة بالنسبة المئوية تجريبي وليست له معايير بعد.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>قائمة الأعضاء والأجهزة التي لها قطاعات على اليدين كلتيهما.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>تعني الأعمدة الباهتة عدم توازن أقل من 20% (طبيعي)؛ وتعني الأعمدة المميزة عدم توازن يزيد على 20% بين اليدين.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>عدم التوازن المؤقت تكيف طبيعي: لا يهم إلا عدم التوازن المتكرر عبر عدة عمليات مسح، بينما يُحتسب ما يزيد على 40% ولو مرة واحدة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>القيم الفعلية موجودة في تبويب «طاقة الأعضاء».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>ركّز على 3 أعضاء على الأكثر من أشد الأعضاء اختلالًا في التوازن.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>القائمة الكاملة للأعضاء والأجهزة ومستويات الطاقة والتوازن المقابلة لها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>القيم هي نفسها الموجودة في تبويب «التوازن» وفي مخططات «احتياطي الطاقة»، مع المتوسطات لكل جهاز.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>تتيح الصفحة أيضًا تحليلًا بصريًا لقطاعات التوهج المأخوذة في الحسبان.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>يعرض المربع الأيسر قيمة الطاقة والمربع الأيمن قيمة التوازن؛ وتتبع القيم الفعلية الاسم بين قوسين بهذا الترتيب.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>أعضاء الهضم التي لها قطاعات على يد واحدة فقط ليس لها توازن.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>يعتمد هذا الرسم البياني على تاريخ الميلاد، إذ تُحسب الإيقاعات الحيوية الثلاثة – الجسدي والعاطفي والفكري – بدءًا من هذا التاريخ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>إذا لم يكن تاريخ الميلاد مسجلًا في البطاقة فلن يظهر تبويب الإيقاعات الحيوية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>لكل دورة طولها الخاص؛ اختر أشهر التوقع فوق الرسم البياني.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>قد تكون الأيام التي تكون فيها الدورات الثلاث في أدنى مستوياتها صعبة: ينبغي للشخص أن يكون حذرًا حينها.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>كثيرًا ما تُوضَّح العلاقة بين صحة الفم وبقية الجسم من خلال مخطط الأسنان والأعضاء أو خطوط الطاقة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>يرتبط كل سن بالأعضاء عبر خطوط الطاقة والجهاز العصبي.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>ليست هذه المخططات أدوات تشخيصية، لكن الالتهاب أو عدم التوازن في عضو ما قد يظهر في السن المرتبط به.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>كل سن مرتبط طاقيًا بعضو أو جهاز.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>تساعد دراسة المخطط على فهم هذه العلاقات.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>ترتبط الفقرات والأعصاب ونقاط الوخز بالإبر/خطوط الطاقة بعضها ببعض وفقًا للطب الصيني التقليدي وبعض تخصصات الطب التكاملي الحديث.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>نقاط الوخز بالإبر والفقرات (النظرية العصبية والقطعية)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>تمد كل قطعة من العمود الفقري أعضاء وأنسجة معينة بالأعصاب.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>تعكس النقاط الواقعة على امتداد العمود الفقري حالة أعضاء قطعتها.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>ترتبط كل فقرة بنقاط وخز بالإبر وبأعضاء. يربط هذا التبويب طاقات الأعضاء التي يقيسها Velmora بالفقرات.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>معايير الطاقة هي نفسها الموجودة في التبويبات الأخرى.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>أظهرت أكثر من 30 عامًا من البحث والتطبيق لتقنية Lumex أن الغالبية العظمى من الناس تظهر لديهم انحرافات متشابهة في الحالة الطاقية للأعضاء والأجهزة، ترتبط مباشرة بنمط الحياة الذي يعيشونه.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>تُحلَّل ستة مجالات رئيسية من الحياة: النظام الغذائي، ونظام النوم، والنشاط الهرموني (الجنسي)، والبيئة، والنشاط البدني (حالة دان تيان)، والحالة النفسية/حالة الوعي. ويرتبط كل منها بأعضاء وأجهزة ومعاملات تكاملية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>انقر على مجال لرؤية وصفه.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>يبين الجدول أدناه المعايير لكل مجال من مجالات الحياة:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>إنياغرام الشخصية في Velmora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>الإنياغرام نظام لتصنيف أنماط الشخصية يقسم الشخصية الإنسانية إلى تسعة أنماط متمايزة، لكل منها دوافعه الأساسية ومخاوفه ورغباته وأنماطه السلوكية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>الكلمة مشتقة من اليونانية «ennea» (تسعة) و«gramma» (شكل مرسوم).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>تشكل الأنماط التسعة ثلاثة مراكز للذكاء:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>أنماط القلب: 2، 3، 4؛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>أنماط الرأس: 5، 6، 7؛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>أنماط الجسد: 8، 9، 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>يركز التحليل على الأنماط السبعة من 1 إلى 7.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>حفظ حقل الطاقة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(حقل الطاقة)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(مخطط المساحة)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(مخطط الطاقة)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(توازن %1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(الإيقاعات الحيوية)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(طاقة الأعضاء)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(يين يانغ)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(توازن الأعضاء)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>تعذّرت كتابة هذه الملفات:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(المنتجات)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(المعاملات)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>جارٍ إعداد التقرير...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>تم حفظ الموسيقى في %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(الاستنتاجات)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>حفظ الموسيقى</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(الموسيقى)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>ملفات MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>إنشاء موسيقى بناءً على محاذاة هذا المركز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>إنشاء موسيقى بناءً على محاذاة هذه الشاكرا</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>لا يمكن إنشاء الموسيقى: العينة الصوتية %1 مفقودة.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>حُفظت الصور في المجلد %1.</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>المُصلح</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>المُساعد</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>المُنجِز</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>الفرداني</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>الباحث</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>المتحمّس</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>صانع السلام</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;النمط 1. المُصلح&lt;/b&gt;&lt;br&gt;&lt;br&gt;يرتبط هذا النمط بطاقة الثبات والرسوخ: فالأرضية الثابتة تمنح المُصلح الهدوء الذي ينطلق منه في سعيه إلى النظام والعدل والتحسين.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;النمط 2. المُساعد&lt;/b&gt;&lt;br&gt;&lt;br&gt;يرتبط هذا النمط بمركز القلب: إذ تغذي طاقته الدفء والرعاية والكرم التي يتوجه بها المُساعد إلى الآخرين.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;النمط 3. المُنجِز&lt;/b&gt;&lt;br&gt;&lt;br&gt;يرتبط هذا النمط بمركز القوة الشخصية: الإرادة والهدف والدافع إلى بلوغ الغايات ونيل التقدير عليها.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;النمط 4. الفرداني&lt;/b&gt;&lt;br&gt;&lt;br&gt;يرتبط هذا النمط بمركز التعبير عن الذات: الحاجة إلى إيجاد صوته الخاص وإظهار مشاعره وتفرده.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;النمط 5. الباحث&lt;/b&gt;&lt;br&gt;&lt;br&gt;يرتبط هذا النمط بمركز البصيرة: الملاحظة والفهم والبحث عن المعرفة التي تفسر كيف يعمل العالم.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;النمط 6. المتحمّس&lt;/b&gt;&lt;br&gt;&lt;br&gt;يرتبط هذا النمط بطاقة المتعة والإبداع: الفضول وبهجة الحياة والرغبة في تجربة أشياء وخبرات جديدة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;النمط 7. صانع السلام&lt;/b&gt;&lt;br&gt;&lt;br&gt;يرتبط هذا النمط بمركز الوحدة والسلام الروحي: التقبل والانسجام والرغبة في التوفيق بين الناس والآراء.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>في حالة عدم التوازن يصبح المُصلح متصلبًا وناقدًا لنفسه وللآخرين، ويكبت غضبه، ويقلق من الأخطاء، ويصعب عليه الاسترخاء.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>في حالة عدم التوازن يعطي المُساعد كي يكون مرغوبًا فيه، ويهمل احتياجاته الخاصة، ويشعر بعدم التقدير، وقد يصبح متملكًا أو متطفلًا.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>في حالة عدم التوازن يعيش المُنجِز من أجل النجاح والصورة التي يظهرها للآخرين، ويُفرط في العمل، ويفقد الصلة بمشاعره، ويخشى الفشل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>في حالة عدم التوازن ينسحب الفرداني إلى تقلبات المزاج والكآبة، ويشعر بأنه غير مفهوم، ويحسد الآخرين، ويطيل التفكير فيما ينقصه.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>في حالة عدم التوازن يعزل الباحث نفسه، وينكفئ على أفكاره، ويحبس وقته وطاقته ومشاعره، ويتجنب الفعل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>في حالة عدم التوازن يشتت المتحمّس طاقته، وينتقل من متعة إلى أخرى، ويتجنب الألم والالتزام، ويترك الأمور دون إنجاز.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>في حالة عدم التوازن يتجنب صانع السلام كل صراع، ويتخلى عن رغباته، ويصبح سلبيًا وعنيدًا، ويؤجل ما هو مهم.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>في حالة التوازن يكون المُصلح مبدئيًا ومتسامحًا في آن، حكيمًا وصبورًا، ويحسّن العالم بقناعة هادئة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>في حالة التوازن يحب المُساعد دون أنانية، ويعتني بنفسه كما يعتني بالآخرين، ويساعد دون أن ينتظر مقابلًا.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>في حالة التوازن يكون المُنجِز أصيلًا وفعالًا، يضع أهدافًا جديرة ويلهم الآخرين بقدوته.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>في حالة التوازن يكون الفرداني مبدعًا وصادقًا، يتقبل ذاته ويحوّل مشاعره إلى شيء ذي قيمة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>في حالة التوازن يكون الباحث نافذ البصيرة وواضحًا، يشارك معرفته ويشارك في الحياة بثقة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>في حالة التوازن يكون المتحمّس مبتهجًا وممتنًا، مركّزًا وقادرًا على إيجاد رضا عميق فيما يفعله.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>في حالة التوازن يكون صانع السلام هادئًا وحاضرًا، يدافع عن نفسه ويجمع الناس معًا بسهولة.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>الانحراف</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>و.ن.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 جول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>آخر عمليات المسح</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>عمليات المسح</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>إرسال...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>إرسال إلى مستخدم</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>تصفية حسب التاريخ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>تصفية حسب النوع</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>قص للصق في بطاقة أخرى</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>لصق المسح</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>اكتب لإدخال النص...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف المسح؟</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>بدون تسمية</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>تسمية فارغة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>تعديل التسميات...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>الرجاء إدخال اسم الدخول للمستخدم في %1 الذي سيُرسَل إليه المسح.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>خطأ في إرسال المسح.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> اسم دخول غير صالح.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> تم إرسال المسح مسبقًا.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>تم إرسال المسح.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>لا يوجد ملف مسح صالح</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>خطأ في تحميل ملف المسح.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>عمليات مسح الطاقة</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>من المستخدم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>تاريخ الإنشاء (المدة)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>عمليات المسح المستلمة</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>مسح الإجهاد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>مسح إصبع واحد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>قبل - بعد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>مسح التأمل</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>قيمة مُرجَعة غير صالحة.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>خيارات التصدير</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>القطاعات</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>الرجاء تحديد معامل وقطاع واحد على الأقل</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>جارٍ تحميل الصور...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>تغيير حجم الصورة...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>نسخ الصورة إلى الحافظة</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>اختر صورة</translation>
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
        <translation>الأخبار</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>قراءة الكل</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليمنى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>الفك، الأسنان الجانب الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>الغدة الدرقية، الحلق، الحنجرة، الرغامى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>الفك، الأسنان الجانب الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>الأذن اليسرى، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري - المنطقة العنقية</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري - المنطقة الصدرية</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري - المنطقة القطنية</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>العجز، البروستاتا</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>العصعص، منطقة الحوض الصغير، البروستاتا</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>القولون الصاعد</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>القولون المستعرض</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>المنطقة الصدرية، الجهاز التنفسي</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>الغدة الكظرية</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>الوطاء</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>الاثنا عشري</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>القولون النازل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>القولون السيني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>المستقيم، البروستاتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>الجزء الأيسر من القلب</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>الجزء الأيمن من القلب</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>تعديل الصورة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>إزالة صورة الإصبع</translation>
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
        <translation>القطاع</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>الإصبع</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>المساحة (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>المساحة الداخلية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>الضجيج الداخلي (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>المساحة المعيارية</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>مساحة المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>مستوى الضجيج</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>زاوية البداية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>زاوية النهاية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>المساحة (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>المساحة الداخلية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>الضجيج الداخلي (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>المساحة المعيارية</translation>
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
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>مساحة المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>مؤشر بداية المحيط</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>مؤشر نهاية المحيط</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>الإبهام الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>السبابة اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>الوسطى اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>البنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>الخنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>الإبهام الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>السبابة اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>الوسطى اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>البنصر الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>الخنصر الأيسر</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>الإبهام الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>السبابة اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>الوسطى اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>البنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>الخنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>الإبهام الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>السبابة اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>الوسطى اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>البنصر الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>الخنصر الأيسر</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>إصبع الإبهام الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>إصبع السبابة اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>الإصبع الوسطى اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>إصبع البنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>إصبع الخنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>إصبع الإبهام الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>إصبع السبابة اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>الإصبع الوسطى اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>إصبع البنصر الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>إصبع الخنصر الأيسر</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع الإبهام الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع السبابة اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>الإصبع الوسطى اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع البنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع الخنصر الأيمن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع الإبهام الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع السبابة اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>الإصبع الوسطى اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع البنصر الأيسر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>إصبع الخنصر الأيسر</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>حول Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>حقل الطاقة</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>مخطط المساحة</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>مخطط الطاقة</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>توازن الطاقة</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>خطوط طاقة يين - يانغ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>الحالة الوظيفية للأعضاء والأجهزة</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>خيارات التقرير</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>عدد البكسلات</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>الزاوية (درجة)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>عرض التوهج</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>قيمة مُرجَعة غير صالحة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>الرجاء الانتظار...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <location filename="../../cloud/items/labeljsonmodel.cpp" line="+9"/>
        <source>id</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>التسميات [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>إضافة تسميات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>إضافة تسمية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>انتقال إلى</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>هل تريد حذف التسمية؟</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>الرجاء إدخال التسمية</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>الفاصل بين التسميات</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>اللاحقة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>وسيلة الإيضاح</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>النشاط البدني</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>التغذية</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>علم النفس</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>نظام اليوم</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>النشاط الهرموني</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>البدني (دان تيان)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>نظام النوم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>الهرمونات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>يعكس مجال النشاط البدني حالة أسفل الظهر ومنطقة الحوض ودان تيان السفلي، المركز الذي يستمد منه الجسم قوته وقدرته على التحمل. إن الجلوس لساعات طويلة وقلة المشي وانعدام التمارين المنتظمة تُضعف هذه المنطقة وسريان الطاقة فيها.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>يعكس مجال التغذية جودة الوجبات وكميتها وتوقيتها. فالأطعمة المصنّعة، والأكل على عجل أو في وقت متأخر من المساء، والوجبات غير المنتظمة، والإفراط في الأكل، كلها تُثقل أعضاء الهضم وتسلب الطاقة التي ينبغي أن يمنحها الطعام.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>يعكس مجال البيئة تأثير المحيط على الجسم. فالهواء الداخلي الراكد، والغبار، وقلة ضوء النهار، والتعرض المستمر للمجالات الكهرومغناطيسية للأجهزة والشبكات، هي الاضطرابات المعتادة في الحياة الحديثة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>يعكس مجال علم النفس العبء العاطفي. فالإجهاد في العمل والمنزل، وسرعة الحياة الحديثة، وسيل المعلومات، تُبقي الجهاز العصبي في توتر ولا تترك إلا مجالًا ضئيلًا للراحة والتعافي.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>يعكس مجال نظام اليوم جودة النوم والراحة. فالضوء الاصطناعي في المساء، وشاشات الهواتف والحواسيب قبل النوم، والإيقاع اليومي غير المنتظم، تعيق الخلود إلى النوم وعمقه.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>يعكس مجال النشاط الهرموني عمل الهرمونات التي تنظم النمو والاستقلاب والمزاج والتكاثر. ومن الأسباب الشائعة لاضطراباتها الإجهاد، والنظام الغذائي غير المتوازن، وقلة النوم، والتغيرات المرتبطة بالعمر.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;النشاط البدني&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;الحركة مصدر القوة.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;الحركة اليومية&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;المشي:&lt;/b&gt; 30 دقيقة على الأقل يوميًا بخطى سريعة.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الاستراحات:&lt;/b&gt; قف وتحرك بضع دقائق عن كل ساعة جلوس.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;التمارين&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الجذع والحوض:&lt;/b&gt; تمارين لأسفل الظهر والبطن والوركين مرتين أو ثلاث مرات أسبوعيًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;التنفس:&lt;/b&gt; تنفس بطني بطيء يوجّه الانتباه إلى دان تيان السفلي.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;التغذية&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;نحن ما نأكله، ومتى نأكله.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;جودة الطعام&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الطعام الطازج:&lt;/b&gt; فضّل الخضراوات والفواكه والحبوب الكاملة وقلّل الأطعمة المصنّعة.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الماء:&lt;/b&gt; اشرب كمية كافية من الماء النظيف خلال اليوم.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;إيقاع الوجبات&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الانتظام:&lt;/b&gt; تناول الطعام في الأوقات نفسها من اليوم.&lt;/li&gt;&lt;li&gt;&lt;b&gt;المساء:&lt;/b&gt; تناول آخر وجبة قبل النوم بساعتين أو ثلاث.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الهدوء:&lt;/b&gt; كُل ببطء ومن دون شاشات.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;البيئة&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;المكان من حولنا يشكّل الطاقة في داخلنا.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;الهواء والضوء&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;التهوية:&lt;/b&gt; هوِّ الغرف عدة مرات يوميًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ضوء النهار:&lt;/b&gt; اقضِ وقتًا في الهواء الطلق كل يوم، وفي الطبيعة متى أمكنك ذلك.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;الأجهزة&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;المسافة:&lt;/b&gt; أبقِ الهواتف وأجهزة التوجيه بعيدًا عن السرير.&lt;/li&gt;&lt;li&gt;&lt;b&gt;فترات التوقف:&lt;/b&gt; أطفئ الأجهزة عندما لا تحتاج إليها.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;علم النفس&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;الهدوء مهارة يمكن تعلّمها.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;الإجهاد&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الاسترخاء:&lt;/b&gt; مارس التأمل أو تمارين التنفس كل يوم.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الأولويات:&lt;/b&gt; خطط ليومك واترك مجالًا للراحة.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;المعلومات&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الحدود:&lt;/b&gt; حدد أوقاتًا للأخبار ولشبكات التواصل الاجتماعي.&lt;/li&gt;&lt;li&gt;&lt;b&gt;التواصل:&lt;/b&gt; اقضِ وقتًا مع أشخاص يمنحونك الدعم.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;نظام اليوم&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;النوم الجيد أساس اليوم الجيد.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;المساء&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الشاشات:&lt;/b&gt; ضع الشاشات جانبًا قبل النوم بساعة.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الضوء:&lt;/b&gt; خفّف الإضاءة في المساء ونم في الظلام.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;الإيقاع&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;مواعيد منتظمة:&lt;/b&gt; اذهب إلى الفراش واستيقظ في الوقت نفسه، وفي عطلات نهاية الأسبوع أيضًا.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الصباح:&lt;/b&gt; تعرّض لضوء النهار بعد الاستيقاظ بوقت قصير.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;النشاط الهرموني&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;توازن الهرمونات توازن الحياة.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;الدعم&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;النوم:&lt;/b&gt; نم بما يكفي، فمعظم الهرمونات تتبع الإيقاع اليومي.&lt;/li&gt;&lt;li&gt;&lt;b&gt;النظام الغذائي:&lt;/b&gt; تجنّب الإفراط في السكر وتناول ما يكفي من الدهون الصحية والبروتين.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;العناية&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;الإجهاد:&lt;/b&gt; قلّل الإجهاد المزمن الذي يخل بالجهاز الهرموني كله.&lt;/li&gt;&lt;li&gt;&lt;b&gt;الفحوص الدورية:&lt;/b&gt; افحص مستويات هرموناتك لدى الطبيب إذا استمرت الشكاوى.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>طبيعي</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>مجال نمط الحياة</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>الأوسط</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>هل تريد إنهاء %1؟</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>ألا تحتاج إلى الاتصال؟</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>العمل دون اتصال</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>حذف حسابي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>لا تتوفر في بيئة سطح المكتب هذه خزنة آمنة لكلمات المرور، لذا لا يمكن تذكّر كلمة المرور هنا: يُحفظ اسم الدخول فقط.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>الرجاء إدخال كلمة المرور</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>تعذّرت تهيئة مصدر البيانات.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>الإعداد service/logindatakey في ملف الإعدادات ليس رقمًا ست عشريًا بطول 64 بت. صحّحه أو احذفه لتسجيل الدخول.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحين. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>أنت تستخدم إصدارًا قديمًا من برنامج %1. الرجاء تحديث %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>رفضت الخدمة تسجيل الدخول (الرمز %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>المحور Y</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>مقياس يدوي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>الحد الأقصى</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>تشغيل المروحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>مهلة المروحة</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>مستوى الأسود [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>الكسب [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>طاقة التفريغ [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>التردد، x100 هرتز</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>مستوى الطاقة الكهربائية [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>مستوى الطاقة الكهربائية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>البطارية</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>الكبل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>تشغيل المروحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>مهلة المروحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>القطع الأيسر</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>مسح الإجهاد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>حفظ معلومات التصحيح...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>مقارنة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>رفع عمليات المسح المسجّلة دون اتصال</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>مقاطع الفيديو المسجلة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>المتتبع</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>عرض معلومات التصحيح...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>الأخبار</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>فتح ملف...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>ملفات %1 (*.vdf);;جميع الملفات (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>الرجاء إيقاف المسح.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>لا يمكن الإغلاق أثناء الرفع.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>ملفات Zip (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>جارٍ حفظ معلومات التصحيح</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>الرجاء التحلي بالصبر. قد يستغرق هذا بضع لحظات.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>الرجاء إدخال كلمة المرور</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>يتوفر إصدار جديد من %1 (&lt;b&gt;%2&lt;/b&gt;). هل تريد تنزيله وتثبيته الآن؟</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>تعذّر بدء أداة التحديث %1.</translation>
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
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>تعديل التسميات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>زيادة مقياس X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>إنقاص مقياس X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>حفظ المحدد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>حفظ المحدد في ملف جديد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>زيادة مقياس Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>إنقاص مقياس Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>طباعة المحدد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل الملف.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>هل تريد قص المحدد؟</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>تُختبر كل منطقة مقابل الامتداد المساوي لها في الطول الذي يسبقها، أي خلفيتها. وحيث يبدأ هذا الامتداد قبل التسجيل، تُختبر المنطقة مقابل الجزء الواقع داخل التسجيل إذا ضم %1 نقاط على الأقل (يلي عددُها عددَ نقاط المنطقة)، وإلا فلا تُختبر (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: اختبارات العينتين غير متاحة (وحدتها مفقودة أو لا تلائم هذا الإصدار من البرنامج).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>ضع تسميات عند بداية مناطق التأثير ومناطق الخلفية ونهايتها. ونتيجةً للحساب سيُقيَّم الفرق الإحصائي بين المناطق المذكورة. استخدم زر الفأرة الأيمن لإضافة تسمية.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>تعديل التسميات</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>زيادة مقياس X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>إنقاص مقياس X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>زيادة مقياس Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>إنقاص مقياس Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>حساب</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>البداية</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>النهاية</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>نوع البيئة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>التأثير على الشخص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>مستوى نشاط البيئة، وحدات نسبية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>قصور النشاط / إجهاد جيوباثوجيني</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>غير صالح للاستخدام</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>يبطئ بشدة، يستنزف الطاقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>نشاط منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>التأمل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>إبطاء الاستقلاب، التهدئة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>نشاط طبيعي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>النوم، استعادة الطاقة، الاستجمام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>الحفاظ على النشاط الوظيفي الطبيعي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>نشاط عالٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>العمل، الأنشطة الرياضية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>تنشيط الاستقلاب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>فرط النشاط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>تنشيط مفرط، إنهاك سريع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>غير طبيعي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>تغيرات فوضوية في مستوى الإجهاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>الرجاء إدخال التسمية</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>عدد النقاط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>الانحراف S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>اختبار t لستيودنت</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>اختبار U لمان-ويتني</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>مستوى نشاط البيئة</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>وحدات نسبية</translation>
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
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>تعديل التسميات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>طباعة الكل</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>زيادة مقياس X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>إنقاص مقياس X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>إلى البداية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>إلى النهاية</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>حفظ المحدد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>حفظ المحدد في ملف جديد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>زيادة مقياس Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>إنقاص مقياس Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>طباعة المحدد</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>السحابة</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>تم تعديل الملف.
هل تريد حفظ التغييرات؟</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>هل تريد قص المحدد؟</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+105"/>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>و.ن.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 جول</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>انحراف المساحة</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>الإنتروبيا</translation>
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
        <translation>الوقت</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>المساحة الوسطى</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>مستوى تحقيق الذات لدى الفرد.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>الشخص الواثق لا يحتاج إلى إثبات جدارته لنفسه أو لأي أحد. أو أن لدى الشخص هدفًا محددًا: أن يُظهر نفسه كمتخصص أو كشخصية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>يحتاج الشخص إلى تحقيق ذاته أو إظهارها في المجتمع، وهناك أشخاص ومواقف كثيرة جدًا يشعر أمامها بالحاجة إلى إثبات نفسه.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>الشخص غير واثق جدًا بنفسه ويقلق بشأن نظرة الآخرين إليه.&lt;br&gt;أو أن الشخص في حالة ذعر بسبب تغيرات محددة في حياته أو قلق متزايد ذي طبيعة نفسية فسيولوجية.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>الشخص مكتئب أو متعب إلى حد أنه لا يبالي بمن يفكر فيه أو بما يُفكَّر فيه.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>استقرار الإدراك الاجتماعي للذات، وراحة البيئة الاجتماعية.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>الشخص مسترخٍ. يثق بالحياة، أو يركز على هدف واحد محدد لتحسين راحته.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>لدى الشخص عدة مهام مختلفة ومتساوية الأهمية تتعلق بالراحة والأمان: الخطط والأولويات تتغير، وهناك شكوك حول كيفية تحسين الراحة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>يعاني الشخص إجهادًا مرتبطًا بما يلي:&lt;br&gt;- فقدان الأمان؛&lt;br&gt;- تغيرات جذرية في الحياة؛&lt;br&gt;- اضطرابات نفسية عاطفية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>الشخص متعب، وربما منهك نفسيًا وعاطفيًا، وليست لديه القوة لتحسين الراحة أو العلاقات؛ إنه ينتظر مرور الأزمة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>الحاجة إلى أجواء خارجية نشطة وودية: مساحة العمل، أو الإبداع المادي، أو تغيير جذري للمحيط.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>الحاجة إلى توفير الراحة للذات وللأحبة، أو الحاجة إلى الانفراد بالذات، أو الحاجة إلى التواصل الجسدي مع الأحبة (العناق وغيره).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>التحكم في المواقف.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>إما أن هناك تغيرات كثيرة جدًا في حياة الشخص في آن واحد، أو أن السيطرة على موقف ما قد فُقدت والشخص يبحث عن حل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>الشخص في حالة ذعر:&lt;br&gt;- بسبب خوف غير عقلاني؛&lt;br&gt;- بسبب أحداث سلبية لا يمكن السيطرة عليها تغيّر حياة الشخص تغييرًا كبيرًا.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>الشخص متعب، وربما منهك نفسيًا وعاطفيًا. التحكم في المواقف مستحيل.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>التقلب العاطفي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>الشخص في حالة رضا عن التواصل العاطفي. أو أن العواطف مركزة على موضوع واحد محدد.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>إما أن لدى الشخص طبعًا متقلبًا، أو أن هناك عدة مواضيع للعاطفة في آن واحد والمشاعر غير محسومة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>الشخص في حالة إجهاد شديد وذعر وحالة نفسية عاطفية غير مستقرة بسبب ما يلي:&lt;br&gt;- إجهاد حاد؛&lt;br&gt;- إجهاد طويل الأمد؛&lt;br&gt;- مرض؛&lt;br&gt;- رد فعل تجاه أدوية أو منشطات.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>الشخص متعب، وربما في حالة ذهنية مكتئبة، ولهذا فهو غير قادر على إظهار العواطف ولا يسعى إلى الدعم أو الاهتمام من الآخرين.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>إما أن مجال نشاط الشخص مرتبط بالرعاية والحب والتعاطف مع العالم الخارجي (مهن الرعاية)، أو أن الشخص يشعر بالحب تجاه أناس خارج الأسرة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>هناك أشخاص محددون مقربون يكنّ لهم الشخص كل مشاعره وينتظر منهم مشاعر دافئة في المقابل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>الاستعداد للتواصل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>الشخص في حالة جيدة ومتناغمة. لا حاجة إلى التواصل، أو أن الشخص يركز على مهمة تواصل واحدة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>إما أن الشخص يعيش صراعًا بين الحاجة إلى التواصل وعدم الاستعداد له. أو أن هناك نقصًا في التواصل، أو أن المهنة أو نمط الشخصية يتطلبه، أو أنه لا توجد أولويات.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>إما أن الشخص يعيش صراعًا شديدًا بين الحاجة إلى التواصل وعدم الاستعداد له، أو أنه في حالة ذعر أو صدمة، أو تحت إجهاد طويل، أو في حالة تعب مزمن.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>الشخص متعب جدًا، وربما منهك نفسيًا وعاطفيًا، وغير مستعد للتواصل.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>إما الحاجة إلى التواصل مع المقربين فقط (عدم الرغبة في التواصل مع الغرباء)، أو الحاجة إلى التواصل مع شخص قريب أو مناقشة موضوع معين.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>التوازن بين الوعي واللاوعي.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>الشخص في حالة انسجام وهدوء: لا مخاوف ولا قرارات تحتاج إلى الحدس.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>إما أن الشخص قلق لأنه يستشعر خطرًا لكنه لا يستطيع تحديد مصدره. أو أن هناك موضوعات مقلقة كثيرة جدًا، أو أن الشخص يشعر بعدم الأمان.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>إما أن الشخص يعاني خوفًا غير عقلاني من موضوع معين، أو أنه منشغل بقرار يجب اتخاذه دون بيانات، أو أنه يحتاج فقط إلى الراحة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>التركيز على الحاجة إلى توقع مجريات الأمور أو اتخاذ القرارات في ظروف عدم اليقين المتعلقة بالمجتمع أو مهام العمل (المديرون، المحللون، المستثمرون، المنقذون).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>يحتاج الشخص إلى إظهار نفسه كمتخصص أو قائد في المجال الاجتماعي. ويأتي ذلك مع عمل أو منصب جديد، أو مدرسة جديدة، أو فريق جديد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>أو الحاجة إلى إثبات شيء للذات. يضع الشخص على نفسه متطلبات عالية، أو يرغب في إثبات قيمته لشخص قريب.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>الشخص في سلام مع نفسه ومع العالم. لا حاجة إلى التحكم، أو أن الشخص يتحكم في موقف واحد محدد.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>الحاجة إلى الإدارة والتحكم في المجتمع. وتأتي مع الواجبات الوظيفية، أو مع الرغبة في التحكم فيما هو خارج المتناول.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>الحاجة إلى الإدارة والتحكم في الأسرة. يُجبر الشخص الآخرين، أو يُنجز الأمور بجهد الإرادة.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>الحاجة إلى التواصل مع المجتمع. وتأتي مع الواجبات الوظيفية أو مع حاجة ظرفية.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>قد يكون الشخص عرضة لنوبات الهلع. حالة القلق غير مستقرة، أو الشخصية شديدة التأثر.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>التركيز على الحاجة إلى توقع مجريات الأمور أو اتخاذ القرارات في ظل عدم اليقين المتعلق بأهداف شخصية. وقد يكون أيضًا إحساسًا حدسيًا تجاه شخص قريب.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>مستوى التركيز الذهني.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>الشخص في حالة متناغمة مفعمة بالقوة. لا ينشغل ذهنيًا، أو يركز على مهمة واحدة أو فكرة كبرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>إما أن الشخص كثير الحركة بطبعه، لا يستطيع التركيز على مهمة واحدة لفترة طويلة. أو أن هناك عدة مهام ذهنية متساوية الأهمية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>الشخص في حالة تشتت وشرود ذهني بسبب:&lt;br&gt;- الإجهاد أو الذعر؛&lt;br&gt;- المرض؛&lt;br&gt;- الأدوية؛&lt;br&gt;- التعب مع وجود مهام عاجلة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>الشخص متعب جدًا وغير قادر على ممارسة الأنشطة الذهنية.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>الحاجة إلى التركيز الذهني على مهمة لأغراض مهنية أو ذات أهمية اجتماعية.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>الحاجة إلى التركيز الذهني على مهمة لأغراض شخصية، أو أن المهمة تثير حماس الشخص.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>مستوى الديناميكية النفسية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>الديناميكية النفسية مستقرة: جهاز عصبي مستقر ومتين. الشخص في حالة متناغمة وراضية، أو يركز على هدف واحد.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>الديناميكية النفسية متحركة. الأسباب المحتملة:&lt;br&gt;- مهام صغيرة كثيرة؛&lt;br&gt;- مهام كثيرة جدًا؛&lt;br&gt;- عدة مهام متوسطة الأهمية؛&lt;br&gt;- تعب ذهني أو جسدي.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>الديناميكية النفسية غير مستقرة. تقلب شديد. جهاز عصبي ضعيف. الشخص عصبي جدًا، ودوافعه متقلبة، وقلقه مرتفع أو يصيبه الذعر.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>الخصائص العصبية الديناميكية</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>الشخص في حالة متوازنة. ينجح بسهولة في أي مهمة مألوفة لديه. وهو قادر على النشاط الحركي وعلى النشاط الذي يتطلب التركيز على حد سواء.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>هيمنة عمليات الاستثارة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>الشخص في حالة فرط نشاط واستثارة عاطفية شديدة. العمل المتأني الدقيق مستحيل الآن؛ والنشاط البدني المكثف يساعد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>ينهض الشخص بسهولة، ويبدأ العمل بسهولة. المهام النشطة أسهل عليه من الهادئة، والحركة تساعده على التركيز.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>هيمنة عمليات التثبيط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>الشخص في حالة تثبيط شديد. قد تكون حالة تأملية أو حالة تركيز عميق، أو تعبًا شديدًا؛ ويساعد النشاط البدني الخفيف والتدليك.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>يميل الشخص إلى النشاط الذي يُمارَس جلوسًا ويتطلب تركيزًا ومثابرة عاليين. يعمل على أفضل وجه في الهدوء ويحتاج إلى وقت للتعبئة؛ ويساعده الإحماء الخفيف.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>المسح</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>بيانات المعايرة غير موجودة أو قديمة. الرجاء إجراء المعايرة.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>البيئة</translation>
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
        <translation>استيراد</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>الإعدادات...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>إضافة تسمية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;الرجاء الانتظار. جارٍ تقييم الخلفية.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>المروحة</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>ضع &lt;b&gt;إبهامك الأيمن (1R)&lt;/b&gt; على القطب.&lt;br /&gt;&lt;br /&gt;ثم اضغط على زر &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>مسح</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>الرجاء الانتظار...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>تنظيف تلقائي</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>رفع القطع الناقص</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>مسح الإجهاد</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع &lt;b&gt;إبهامك الأيمن&lt;/b&gt; على عدسة الجهاز، ثم اضغط مفتاح المسافة أو انقر على &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>مسح إصبع واحد</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>الرجاء اختيار الإصبع المراد مسحه</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع إصبعك على عدسة الجهاز، ثم اضغط مفتاح المسافة أو انقر على &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>سلسلة مسح</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> ث</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>أدخل الأسطوانة المعدنية في نافذة عدسة الجهاز وانقر على &lt;b&gt;بدء&lt;/b&gt;. قبل المعايرة نظّف الأسطح الزجاجية بقطعة قماش جافة.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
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
        <translation>معايرة</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>الحساب والعرض غير متاحين في وضع عدم الاتصال. أجرِ مسح Tolvane دون اتصال ثم سجّل الدخول إلى برنامج %1 لعرض النتائج.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع العنصر على عدسة الجهاز، ثم اضغط مفتاح المسافة أو انقر على &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>الرجاء التحلي بالصبر. قد يستغرق هذا بضع لحظات.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>تعذّر العثور على جهاز %1 الخاص بك!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>الرجاء توصيل الجهاز بالحاسوب الآن.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>فشلت المعايرة!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>الرجاء التحقق من موضع الأسطوانة المعدنية وطرفي التوصيل لسلك المعايرة والمحاولة مرة أخرى. إذا ظهرت هذه الرسالة مجددًا، فالرجاء الاتصال بالموزع.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>جارٍ تجهيز نتائجك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>جارٍ إعادة حساب الأصابع</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>الرجاء إخراج حشوة الأسطوانة المعدنية، وتهوية المنطقة المحيطة بالقطب الزجاجي، ثم إعادة حشوة الأسطوانة المعدنية إلى مكانها.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانية واحدة</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد ثانيتين</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثوانٍ</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
            <numerusform>ستبدأ الدورة التالية بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>اختر المجلد الذي يحتوي على صور الأصابع</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>اكتمل المسح. الرجاء النقر على &lt;b&gt;تحليل&lt;/b&gt; للإرسال.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>الرجاء الانتظار %n ثانية...</numerusform>
            <numerusform>الرجاء الانتظار ثانية واحدة...</numerusform>
            <numerusform>الرجاء الانتظار ثانيتين...</numerusform>
            <numerusform>الرجاء الانتظار %n ثوانٍ...</numerusform>
            <numerusform>الرجاء الانتظار %n ثانية...</numerusform>
            <numerusform>الرجاء الانتظار %n ثانية...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>تعذّر إرسال التسجيل إلى الخادم. وهو محفوظ على هذا الحاسوب ويمكن إرساله لاحقًا من صفحة &lt;b&gt;رفع&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>خطأ في حساب البيانات. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>المروحة (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>ضع &lt;b&gt;%1&lt;/b&gt; على عدسة الجهاز، ثم اضغط مفتاح المسافة أو انقر على &lt;b&gt;مسح&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>هل تريد إيقاف المسح؟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>لم يُسجَّل أي شيء بعد. هل تريد إيقاف المسح دون نتيجة؟</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>الرجاء إدخال التسمية</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>هل تريد تغيير الإصبع الحالي وإعادة الحساب؟</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>هل تريد إزالة صورة الإصبع؟</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>لا توجد صورة</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>اكتملت المعايرة.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>تمت إعادة تعيين الجهاز.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>لا حاجة إلى المعايرة</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>هل تريد إلغاء السلسلة؟ ستُحذف الصور الملتقطة.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>تعذّر قياس الصورة المخزّنة لإحدى اللقطات، لذلك نقطتها مفقودة من السلسلة.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>عدد الصور التي لا تزال مطلوبة قبل &lt;b&gt;تحليل&lt;/b&gt;: %1</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>مسح جديد</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>وضع عدم الاتصال</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. أدخل اسم الشخص أو البيئة:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>أدخل اسم المستخدم الحالي وتاريخ ميلاده وجنسه تمامًا كما تظهر المعلومات في حسابك. إذا أُدخلت المعلومات في حقول «العمل دون اتصال» لمستخدم جديد، فسيُنشأ ملف شخصي جديد تلقائيًا عند تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>ابدأ كتابة النص...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. اختر نوع المسح:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>مسح الإجهاد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>مسح إصبع واحد</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>استيراد مسح قديم</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>أدخل اسم المسح أو الموقع:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>معلومات إضافية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>الرجاء إدخال الاسم</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>تم حفظ المسح. لرؤية النتائج، سجّل الدخول إلى البرنامج وانقر على &lt;b&gt;رفع&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>الرجاء إيقاف المسح.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>حُفظت الصور في المجلد %1.</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>الأصابع</translation>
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
        <translation>حفظ كصورة</translation>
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
        <translation>حفظ جميع الصور</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>الصورة %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(الإحصاءات)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>اختر مجلدًا لحفظ الصور</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>(المعاملات)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>منطقة البطن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>الغدد الكظرية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>الزائدة الدودية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>الأعور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>الناب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>الناب (السفلي الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>الناب (السفلي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>الناب (العلوي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>الجهاز القلبي الوعائي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>المنطقة الدماغية (القشرة)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>المنطقة الدماغية (الأوعية)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>العصعص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>العصعص، منطقة الحوض الصغير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>العصعص، منطقة الحوض الصغير، البروستاتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>القولون - الصاعد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>القولون - النازل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>القولون - السيني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>القولون - المستعرض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>الأوعية التاجية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>الجهاز الهضمي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>الاثنا عشري</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>الأذنان، الأنف، الجيب الفكي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>جهاز الغدد الصماء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>الغدة الصنوبرية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>العينان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>القاطع الأول (العلوي الأيسر المركزي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>القاطع الثاني (العلوي الأيسر الجانبي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>القاطع الأول (العلوي الأيمن المركزي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>الضرس الأول (السفلي الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>الضرس الأول (العلوي الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>الضرس الأول (السفلي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>الضرس الأول (العلوي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>الضاحك الأول (السفلي الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>الضاحك الأول (العلوي الأيسر الأول)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>الضاحك الأول (السفلي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>الضاحك الأول (العلوي الأيمن الأول)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>المرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>القلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>الوطاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>اللفائفي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>الجهاز المناعي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>القاطع (السفلي الأيسر المركزي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>القاطع (السفلي الأيسر الجانبي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>القاطع (السفلي الأيمن المركزي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>الفك، الأسنان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>الصائم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>كافا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>الكليتان</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>العين اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>الكلية اليسرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>الكبد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>الغدد الثديية (للنساء)، الجهاز التنفسي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>الغدد الثديية، الجهاز التنفسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>الجهاز العضلي الهيكلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>الجهاز العصبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>البنكرياس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>البنكرياس، الطحال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>بيتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>الغدة النخامية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>البروستاتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>البروستاتا (للرجال)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>المستقيم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>الجهاز التنفسي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>الجهاز التنفسي (الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>الجهاز التنفسي (الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>العين اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>الكلية اليمنى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>العجز</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>العجز، البروستاتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>القاطع الثاني (السفلي الأيمن الجانبي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>القاطع الثاني (العلوي الأيمن الجانبي)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>الضرس الثاني (السفلي الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>الضرس الثاني (العلوي الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>الضرس الثاني (السفلي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>الضرس الثاني (العلوي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>الضاحك الثاني (السفلي الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>الضاحك الثاني (العلوي الأيسر الثاني)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>الضاحك الثاني (السفلي الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>الضاحك الثاني (العلوي الأيمن الثاني)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>العمود الفقري - المنطقة العنقية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>العمود الفقري - المنطقة القطنية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>العمود الفقري - المنطقة الصدرية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>الطحال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>الطحال، البنكرياس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>الضرس الثالث (ضرس العقل)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>المنطقة الصدرية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>المنطقة الصدرية (اليسرى)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>المنطقة الصدرية (اليمنى)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>الحلق، الحنجرة، الرغامى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>الغدة الدرقية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>الجهاز البولي التناسلي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>الجهاز البولي التناسلي (الأيسر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>الجهاز البولي التناسلي (الأيمن)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>فاتا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>يانغ المثانة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>يانغ المرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>يانغ الأمعاء الغليظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>يانغ الأمعاء الدقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>يانغ المعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>يانغ المُسخِّن الثلاثي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>يين القلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>يين الكليتين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>يين الكبد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>يين الرئتين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>يين التامور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>يين الطحال</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>يين القلب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>الطور: النار&lt;br /&gt;التحكم في:&lt;br /&gt;- الجهاز القلبي الوعائي&lt;br /&gt;- القشرة الدماغية&lt;br /&gt;- الوطاء والغدة النخامية&lt;br /&gt;- الأعضاء الحشوية&lt;br /&gt;- التعرق وحاسة الشم&lt;br /&gt;- أعلى نشاط 11-13 س، أدنى نشاط 23-1 س&lt;br /&gt;&lt;!-- sep --&gt;يتحكم خط طاقة القلب في الدم والأوعية، وهو مقر العقل: يتحكم في الوعي والذاكرة والتفكير والنوم، ويظهر في لون الوجه وفي اللسان.&lt;br /&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; الخفقان، ألم الصدر، ضيق التنفس، برودة اليدين، التعرق الليلي، النوم المضطرب، جفاف الحلق.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; القلق، سرعة الاستثارة، قلة البهجة، عدم الاستقرار، صعوبة التعبير عن الحب والتواصل مع الآخرين.&lt;br /&gt;في حالة التوازن يكون الشخص هادئًا ومبتهجًا، يفكر بوضوح، وينام جيدًا، ومنفتحًا على علاقات دافئة مع الآخرين.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>يين الرئتين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>الطور: المعدن&lt;br /&gt;التحكم في:&lt;br /&gt;- دوران السوائل والطاقة&lt;br /&gt;- التخلص من السموم والمخاط عبر الرئتين والجلد&lt;br /&gt;- حالة الجلد والشعر&lt;br /&gt;- جزء من الجهاز العصبي اللاودي&lt;br /&gt;- أعلى نشاط 3-5 س، أدنى نشاط 15-17 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; السعال، نزلات البرد المتكررة، ضيق التنفس، جفاف الجلد أو تهيجه، ضعف الصوت، التعرق لأدنى مجهود.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; الحزن، الأسى المتشبَّث به، الشعور بالفراغ، صعوبة التخلي عن الماضي.&lt;br /&gt;في حالة التوازن يكون التنفس حرًا وعميقًا، والجلد نقيًا، ويتقبل الشخص التغيرات والخسائر برباطة جأش.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>يين الكبد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>الطور: الخشب&lt;br /&gt;التحكم في:&lt;br /&gt;- الاستقلاب والتجدد&lt;br /&gt;- توازن طاقة الجسم&lt;br /&gt;- تدفق الدم وتخزينه&lt;br /&gt;- الأوتار والأربطة&lt;br /&gt;- جزء من العينين والدماغ تحت القشري&lt;br /&gt;- أعلى نشاط 1-3 س، أدنى نشاط 13-15 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; الصداع، توتر العضلات والأوتار، تعب العينين أو جفافهما، شكاوى هضمية، دورات غير منتظمة، الاستيقاظ ليلًا.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; سرعة الانفعال، الغضب، نفاد الصبر، الإحباط، التقلبات المفاجئة في المزاج.&lt;br /&gt;في حالة التوازن يكون الشخص مرنًا، يخطط ويقرر بسهولة، ويواجه العقبات بصبر.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>يين الطحال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>الطور: الأرض&lt;br /&gt;التحكم في:&lt;br /&gt;- هضم الطعام وامتصاصه&lt;br /&gt;- توزيع طاقة الطعام&lt;br /&gt;- نقل السوائل&lt;br /&gt;- الدم والعضلات&lt;br /&gt;- الهرمونات البنائية&lt;br /&gt;- أعلى نشاط 9-11 س، أدنى نشاط 21-23 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; الانتفاخ، ضعف الشهية أو الرغبة الشديدة في الحلويات، لين البراز، ثقل الأطراف، التعب بعد الوجبات، التورم.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; القلق، الاجترار الذهني، الإفراط في التفكير، الميل إلى رعاية الآخرين ونسيان الذات.&lt;br /&gt;في حالة التوازن يكون الهضم جيدًا والعضلات متماسكة، ويفكر الشخص بطريقة عملية ويشعر بالتوازن.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>يين الكليتين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>الطور: الماء&lt;br /&gt;التحكم في:&lt;br /&gt;- الوظائف البولية التناسلية&lt;br /&gt;- العظام والنسيج العصبي&lt;br /&gt;- التكاثر&lt;br /&gt;- يرتبط خط الطاقة الأيسر أكثر بتوازن الماء، والأيمن أكثر بالوظائف الهرمونية&lt;br /&gt;- أعلى نشاط 17-19 س، أدنى نشاط 5-7 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; ألم أسفل الظهر والركبتين، كثرة التبول، برودة القدمين، طنين الأذنين، التعب المبكر، هشاشة العظام.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; الخوف، عدم الأمان، ضعف قوة الإرادة، الشعور بالإنهاك.&lt;br /&gt;في حالة التوازن يتمتع الشخص بالقدرة على التحمل وقوة الإرادة، ويشعر بالأمان، ويحتفظ باحتياطي جيد من الطاقة.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>يين التامور</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>الطور: النار&lt;br /&gt;التحكم في:&lt;br /&gt;- تنظيم الجهاز القلبي الوعائي&lt;br /&gt;- العمليات البنائية&lt;br /&gt;- حالة الأوعية&lt;br /&gt;- أعلى نشاط 19-21 س، أدنى نشاط 7-9 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; الضغط في الصدر، عدم انتظام ضربات القلب، تذبذب ضغط الدم، سخونة الراحتين، ضعف الدورة الدموية.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; الهشاشة، الانغلاق عن الآخرين، صعوبة الثقة، الإفراط في رد الفعل العاطفي.&lt;br /&gt;في حالة التوازن يحمي الشخص قلبه دون أن يغلقه، ويحافظ على حدود صحية في العلاقات.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>يانغ الأمعاء الدقيقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>الطور: النار&lt;br /&gt;التحكم في:&lt;br /&gt;- الهضم في الاثني عشري والأمعاء الدقيقة&lt;br /&gt;- امتصاص الماء&lt;br /&gt;- جزء من الجهاز العصبي الودي&lt;br /&gt;- أعلى نشاط 13-15 س، أدنى نشاط 1-3 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; ألم البطن، ضعف امتصاص الطعام، توتر الرقبة والكتفين، شكاوى السمع.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; الارتباك، صعوبة التمييز بين المهم وغير المهم، التردد.&lt;br /&gt;في حالة التوازن يحكم الشخص بوضوح، ويرتب انطباعاته جيدًا، ويأخذ من الطعام والتجربة ما هو مفيد.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>يانغ الأمعاء الغليظة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>الطور: المعدن&lt;br /&gt;التحكم في:&lt;br /&gt;- التخلص من الفضلات والمخاط&lt;br /&gt;- دور في عمل الجهاز البولي التناسلي&lt;br /&gt;- أعلى نشاط 5-7 س، أدنى نشاط 17-19 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; الإمساك أو الإسهال، الانتفاخ، الطفح الجلدي، ألم الأسنان، ألم الكتفين والذراعين.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; التشبث بالأشياء والأشخاص والعادات القديمة، التصلب، الموقف الانتقادي.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>يانغ المرارة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>الطور: الخشب&lt;br /&gt;التحكم في:&lt;br /&gt;- وظائف المرارة&lt;br /&gt;- جزء من الدماغ تحت القشري&lt;br /&gt;- أعلى نشاط 23-1 س، أدنى نشاط 11-13 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; صداع الصدغين، طعم مر في الفم، ضعف هضم الدهون، تيبس الوركين والجانبين.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; التردد، الاستياء، قلة الشجاعة على الفعل.&lt;br /&gt;في حالة التوازن يقرر الشخص بسرعة ويتصرف بشجاعة وحسن تقدير.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>يانغ المعدة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>الطور: الأرض&lt;br /&gt;التحكم في:&lt;br /&gt;- وظائف المعدة&lt;br /&gt;- استقلاب النسيج الضام&lt;br /&gt;- أعلى نشاط 7-9 س، أدنى نشاط 19-21 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; حرقة المعدة، الغثيان، التجشؤ، الشهية المفرطة أو الضعيفة، ألم أعلى البطن.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; القلق، العصبية، عدم الرضا، الحاجة إلى السلوى بالطعام.&lt;br /&gt;في حالة التوازن يكون الهضم منتظمًا ويشعر الشخص بالشبع والرضا.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>يانغ المُسخِّن الثلاثي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>الطور: النار&lt;br /&gt;التحكم في:&lt;br /&gt;- استرجاع الطاقة وتوزيعها&lt;br /&gt;- العمليات الهدمية&lt;br /&gt;- الجهاز الهرموني&lt;br /&gt;- أعلى نشاط 21-23 س، أدنى نشاط 9-11 س&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; اضطراب تنظيم حرارة الجسم، التورم، التقلبات الهرمونية، ضعف المناعة، شكاوى الأذن.&lt;br /&gt;في حالة التوازن تعمل الأجزاء العلوية والوسطى والسفلية من الجسم معًا، وتتوزع الحرارة والسوائل بالتساوي.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>يانغ المثانة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>الطور: الماء&lt;br /&gt;التحكم في:&lt;br /&gt;- العمل بالتعاون مع الكليتين&lt;br /&gt;- أعلى نشاط من 3 عصرًا إلى 5 مساءً&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;الاختلالات الجسدية:&lt;/b&gt; التبول المتكرر أو المؤلم، ألم الظهر على امتداد العمود الفقري، تيبس الرقبة، الصداع في مؤخرة الرأس.&lt;br /&gt;&lt;b&gt;الاختلالات العاطفية:&lt;/b&gt; عدم الاستقرار، الغيرة، التمسك بالضغائن القديمة، الخوف من المستقبل.&lt;br /&gt;في حالة التوازن يكون الشخص مرتاحًا، يتكيف مع التغيير، ويحافظ على تدفق ثابت للطاقة طوال اليوم.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>إعداد الصفحة</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>عام</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>التنسيق</translation>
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
        <translation>حجم الصفحة</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>يسار</translation>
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
        <translation> مم</translation>
    </message>
    <message>
        <location line="-580"/>
        <location line="+140"/>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>أرقام الصفحات</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>إظهار أرقام الصفحات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>الموضع الرأسي</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>الموضع الأفقي</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>الرأس والتذييل</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>الرأس</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>التذييل</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 مم (%3x%4 بوصة)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 بوصة</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>اختر صورة</translation>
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
        <translation>الأصابع</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>تحليل مسح الطاقة</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(المعاملات)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(تحليل مسح الطاقة)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(الأصابع)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>الأسنان</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>الإنياغرام</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>الرجاء تحديد خيار واحد على الأقل</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>الدوشات</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>يين يانغ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>الأعضاء والأجهزة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>الأصابع والقطاعات</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>المنتجات الموصى بها</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>القائمة فارغة</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>أداة التحديث</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;اسم الملف&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;الاسم&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;الجنس&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الميلاد&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ الإنشاء&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;تاريخ التعديل&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;عام&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;معلومات المستخدم&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;إضافة ملاحظة&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>الرجاء إدخال الاسم</translation>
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
        <translation>RTL</translation>
    </message>
    <message>
        <location filename="../../app/lowdiskspacewarning.cpp" line="+13"/>
        <source>Not enough free disk space</source>
        <translation>لا توجد مساحة كافية على القرص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>يتطلب %1 مساحة فارغة إضافية. الرجاء تحرير مزيد من المساحة على القرص بحذف الملفات القديمة أو غير الضرورية.

المساحة الفارغة %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>ملفات Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>تعذّرت كتابة الجدول إلى الملف المختار.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>تعذّر تشغيل متصفح الويب. العنوان هو:</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="-53"/>
        <source>GB</source>
        <translation>غيغابايت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MB</source>
        <translation>ميغابايت</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>KB</source>
        <translation>كيلوبايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bytes</source>
        <translation>بايت</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الحاسوب</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location line="-23"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="-112"/>
        <location line="+12"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>التجليد على الحافة الطويلة</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>التجليد على الحافة القصيرة</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>اختيار...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>الجهاز متصل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>جارٍ الاتصال بالمضيف</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>تم إنشاء الاتصال عن بُعد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>تم إغلاق الاتصال عن بُعد</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>خطأ في الاتصال: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>قراءة البايتات... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>كتابة البايتات... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>تعيين معاملات معالجة الصورة...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>رُفضت معاملات معالجة الصورة</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>تعذّر الوصول إلى مرحّل الضبط. يواصل البرنامج المحاولة على فترات متباعدة أكثر فأكثر.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_ar.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_ar.html</translation>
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
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>ارتفاع الصورة</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>الحفاظ على النسبة</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>تغيير حجم الصورة</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>ي</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R</source>
        <comment>Side</comment>
        <translation>م</translation>
    </message>
</context>
<context>
    <name>RPCWorker</name>
    <message>
        <location filename="../../cloud/rpcworker.cpp" line="+70"/>
        <source>The service is busy, try again in a moment.</source>
        <translation>الخدمة مشغولة، الرجاء المحاولة مرة أخرى بعد لحظات.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>كل ثانية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>كل ثانيتين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>كل 3 ثوانٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>كل 4 ثوانٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>كل 5 ثوانٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>كل 10 ثوانٍ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>كل 20 ثانية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>كل 30 ثانية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>كل 60 ثانية</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>تعذّر إنشاء المسح على الخادم، الرجاء الاتصال بالمسؤول.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحين. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم.
الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>النهاية</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>تعذّر حفظ صورة الإصبع على هذا الحاسوب. يُرجى تحرير بعض المساحة على القرص ومسح الإصبع مرة أخرى.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>تعذّرت كتابة فيديو هذا الفحص، ولن يُحتفظ به.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>اختيار الجهاز</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>اختر من القائمة:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>الجهاز المحدد:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>الرجاء اختيار جهاز مناسب</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>أدخل اسم المجلد</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>الرجاء اختيار مجلد صالح</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>أيقونات كبيرة لشريط الأدوات</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>الشاكرات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>المراكز العصبية</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>عرض ملون</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>عرض مبسط</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>المخططات</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>معاملات الرسم البياني</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> نقطة</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>التدريج</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>إظهار الثواني</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>إظهار النقاط</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>التبويبات الرئيسية</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>تبويبات المقارنة</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>لون التسميات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>اللون المحدد</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>مشاركة الصورة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>الرجاء إدخال عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>الرجاء إدخال عنوان البريد الإلكتروني للمستلم.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>عنوان بريد إلكتروني غير صالح.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>خطأ في المشاركة.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>تم إرسال الرسالة.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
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
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>نموذج المحرر الصغير</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>اختيار الخط</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>نمط الحياة</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>القائمة فارغة</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>العلوي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>السفلي</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>نطاق التاريخ:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>الإجهاد</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>مقياس تلقائي</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>الإيقاعات الحيوية</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>الدورة الجسدية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>الدورة العاطفية</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>الدورة الفكرية</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>ضبط الجهاز</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>لم يُرفع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>تم الرفع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>جارٍ الرفع...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>عمليات المسح المسجّلة دون اتصال</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>خطأ في الاتصال بالخادم. الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>خطأ في حفظ الملف %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>هل تريد حذف المسح؟</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>خطأ في تحميل الملف %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>اسم الدخول أو كلمة المرور غير صحيحين. الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>كلمة المرور غير صحيحة، الرجاء المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>بيانات المسح خاطئة ولا يمكن حسابها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>تم رفض الوصول.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>الرجاء التحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>تعذّر حفظ صور %1 على هذا الحاسوب. يُرجى إخلاء بعض المساحة على القرص والمحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>تحليل مسح الطاقة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>الفقرات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>مسح كامل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>اختبار الإجهاد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>إصبع واحد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>البيئة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>ديناميكي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>المعامل</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>مقاطع الفيديو</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>تصدير الإطارات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>الرجاء الانتظار أثناء تصدير الإطارات</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>اختر مجلدًا لحفظ الفيديو</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>تعذّر حفظ مقاطع الفيديو هذه في %1:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>خطأ في تصدير إطارات الملف «%1»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>هل تريد حذف الملف؟</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>إجمالي عدد الملفات: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>المساحة الفارغة: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>ملفات %1 (*.vdf);;جميع الملفات (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>عرض الإصبع</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>حفظ كصورة</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>إظهار الصورة الأصلية</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>لوحة ألوان الطاقة</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>لوحة ألوان التباين</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>إظهار القطاعات</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>إظهار المحيطات</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>أبعاد القطع الناقص</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>نصف قطر الدائرة الداخلية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>المساحة (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>الطاقة (C)، ×10&lt;sup&gt;-2&lt;/sup&gt; جول</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>متوسط شدة التوهج</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>الضجيج الداخلي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>الضجيج الداخلي، %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>طول المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>نصف قطر المحيط الداخلي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>طول المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>نصف قطر المحيط الخارجي</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>معامل الإنتروبيا</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>معامل الشكل</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>معاملات الطيف</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>الشدة القصوى</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>الشدة الدنيا:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>متوسط الشدة:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>شدة الذروة:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>عرض الطيف:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>موضع المدرج التكراري</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>الشدة:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>عدد البكسلات:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>معرّف الشريحة</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>مستوى الأسود</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>طاقة التفريغ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>مستوى الطاقة الكهربائية</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>الطيف</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>خط التساوي</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>معلومات الجهاز</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>جميع القطاعات</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>الصورة كاملة</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>حفظ صورة الإصبع</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>ملفات PNG (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>تعذّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;المساحة&lt;/b&gt; - كمية كمّات الضوء التي يولدها الجسم المفحوص بوحدات الحاسوب - البكسلات.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;المساحة (C)&lt;/b&gt; - نسبة مساحة توهج Tessagram إلى مساحة توهج أسطوانة المعايرة (للقطاع أو للصورة كاملة).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;المساحة المعيارية &lt;/b&gt;- نسبة مساحة Tessagram إلى مساحة الشكل البيضاوي الداخلي.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;الشدة&lt;/b&gt; - متوسط طاقة الانبعاث الضوئي بوحدات الحاسوب.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;الضجيج الداخلي&lt;/b&gt; - كمية الضوء داخل المحيط الداخلي لـ Tessagram – سمة لنشاط الكائن الحي.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;الطاقة&lt;/b&gt; - طاقة الضوء بوحدة 10&lt;sup&gt;-2&lt;/sup&gt; جول.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;الطاقة (C)&lt;/b&gt; - الطاقة مصحَّحة وفق الحجم الزاوي للقطاعات.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC (معامل الإنتروبيا)&lt;/b&gt; - نسبة المحيط الخارجي لـ Tessagram إلى المحيط الداخلي.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC (معامل الشكل)&lt;/b&gt; - يُحسب وفق الصيغة: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S، حيث L طول المحيط الخارجي لـ Tessagram وS مساحة Tessagram.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>معايير المعاملات المحسوبة للقطاع أو للصورة كاملة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>الطاقة (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>مرتفع قليلًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>عالٍ</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>اكتب للبحث...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>البحث للأمام</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>البحث للخلف</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>كلمات كاملة</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>محو الكل</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <location filename="../../pictures/yinyangwidget_p.cpp" line="+95"/>
        <source>Yang</source>
        <translation>يانغ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>يين</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>إضافة شخص</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>إضافة ملاحظة</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>تعديل الشخص</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>الرجاء إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>التسميات</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>سؤال</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>هل تريد حذف التسمية؟</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+55"/>
        <source>, </source>
        <comment>separates names in a list</comment>
        <extracomment>Put between two names of a list, as in &quot;right thumb, left fore&quot;; spaces count (Arabic &quot;، &quot;, Chinese and Japanese &quot;、&quot; without a space).</extracomment>
        <translation>، </translation>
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
        <translation>جول</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>الطاقة</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>التوازن</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>تعديل التسمية</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>الرجاء إدخال الاسم</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>الرجاء التحقق من الوضع الرأسي للخط الأزرق في الأصابع التالية: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>جزء من توهج الإصبع مقطوع! الرجاء تحريك الأصابع التالية أقرب إلى مركز إطار الصورة: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>اليدين اليسرى واليمنى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>اليد اليسرى</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>اليد اليمنى</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>الرجاء التحقق من أن الإصبعين كليهما في الموضع الصحيح؛ فأحجام الصور مختلفة جدًا.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>الرجاء التحقق من الضغط على %1 و%2 بقوة متساوية ومن وضعهما الصحيح؛ فأحجام الصور مختلفة جدًا.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح لأصابع اليدين اليسرى واليمنى على القطب. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الإبهام أصغر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح لأصابع اليد اليسرى على القطب. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الإبهام أصغر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح لأصابع اليد اليمنى على القطب. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الإبهام أصغر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح للسبابة والوسطى والبنصر في اليدين اليسرى واليمنى على القطب. يجب أن تكون أحجام القطوع الناقصة المرسومة متساوية تقريبًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح للسبابة والوسطى والبنصر في اليد اليسرى على القطب. يجب أن تكون أحجام القطوع الناقصة المرسومة متساوية تقريبًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح للسبابة والوسطى والبنصر في اليد اليمنى على القطب. يجب أن تكون أحجام القطوع الناقصة المرسومة متساوية تقريبًا.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح لأصابع اليدين اليسرى واليمنى على القطب. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الخنصر أكبر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح لأصابع اليد اليسرى على القطب. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الخنصر أكبر منه في الأصابع الأخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>الرجاء التحقق من الضغط والموضع الصحيح لأصابع اليد اليمنى على القطب. يجب ألا يكون حجم القطع الناقص المرسوم داخل صورة الخنصر أكبر منه في الأصابع الأخرى.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>اعثر في:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ا&amp;سم الملفّ:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>الملفّات من النّوع:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ا&amp;فتح</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ارجع</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>الدّليل الأمّ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>أنشئ مجلّدًا جديدًا</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>منظور قائميّ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>منظور تفصيليّ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>‏%1 موجود بالفعل.
أتريد استبداله؟</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلّد جديد</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلّد &amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>أ&amp;عد التّسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ا&amp;حذف</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>أظهر الملفّات الم&amp;خفيّة</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>الأماكن الحديثة</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>حاسوبي</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>مجلّد</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>ملفّ %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملفّ</translation>
    </message>
</context>
</TS>
