<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> с</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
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
        <translation>Стресс</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>Преобладание энергии слева</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>Преобладание энергии справа</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>Устойчивость</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>Запас энергии</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>Энергия Л</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>Энергия П</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>Коэффициент формы Л</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>Коэффициент формы П</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>Число органов с дисбалансом слева</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>Число органов с дисбалансом справа</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>Баланс симпатической/парасимпатической систем</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>Чрезмерный</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>Низкая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>Пониженная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>Оптимальная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>Повышенная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>Высокая</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>Низкая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>Оптимальная</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>Средний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>Пониженный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>Оптимальный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>Повышенный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>Высокий</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>Не удалось прочитать настройки из %1. Программа продолжает работу с настройками по умолчанию и оставляет файл без изменений. Изменения, сделанные сейчас, не будут сохранены.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>Не удалось сохранить настройки в %1. Изменения, сделанные сейчас, будут потеряны при закрытии программы.</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>Подробности энергетического вида</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>Наведите курсор на изображение энергетического вида, чтобы выбрать орган или систему.</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1 (сектор: %2)</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>Энергия</translation>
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
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>Показать сбалансированный вид</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>До — %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>После — %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>Наведите курсор на чакру, чтобы увидеть описание</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>(чакры)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>Сравнение полей</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>Все системы</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>Показать с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>День</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>Редактор скриптов</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>Исходный код</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>Введите название параметра...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>Выполнить все</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>Вставка</translation>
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
        <translation>Документ был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>Открыть скрипт</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>Скрипты (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>Не удалось открыть «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>Не удалось записать файл «%1»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>Сохранить скрипт</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>Скрипт остановлен после %n секунды работы.</numerusform>
            <numerusform>Скрипт остановлен после %n секунд работы.</numerusform>
            <numerusform>Скрипт остановлен после %n секунд работы.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>Необработанное исключение в строке %1: %2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Результаты для %1&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>Калибровка не удалась. Проверьте подключение калибровочного кабеля и повторите попытку. Если проблема не устранится, обратитесь к местному представителю.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>Неправильное положение титанового цилиндра.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>Не удалось откалибровать устройство.</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>Эмулятору устройства калибровка не нужна: у него нет мощности, которую можно настроить.</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>Параметры съёмки</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>Положение эллипса</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>Сбросить положение эллипса</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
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
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>Размер изображения</translation>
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
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>Радиус области анализа</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>Записать видео</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>Список карт</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Введите текст для поиска...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>Добавить карту</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>Фильтр по метке</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Вставить сканирование</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>Без метки</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>Пустая метка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Изменить метки...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>Удалить пользователя &lt;b&gt;%1&lt;/b&gt;?</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>Ж</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>Номер чакры</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>Название чакры</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>Название центра</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>Проекция на физический уровень</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>Стихия</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>Контролируемое чувство</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>Психологические аспекты</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>Физические аспекты</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>Функциональные проявления</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>Эффект от работы с чакрой</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>Альтернативный цвет</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>Муладхара</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>Центр нервной системы 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>энергия Земли</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>Окончание позвоночника между анусом и половыми органами, область промежности</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>жизненная сила, мощь, выносливость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>обоняние</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>безопасность, благоразумие, терпение, бдительность, эгоизм, самозащита, борьба</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>надпочечники, скелет, позвоночник, спинной мозг, почки, прямая кишка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>репродуктивная система, область таза, половые органы, потенция и функции жидкостей</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>двигательные функции, выносливость, физическая сила, устойчивость к холоду и усталости, ощущение телом собственного веса</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>укрепление иммунитета, оптимизм, чувство стабильности и твёрдой почвы под ногами</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Свадхистана</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>Центр нервной системы 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>Вода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>энергия жизни</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>на 4–6 см ниже пупка, на уровне лобковой кости</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>привлекательность, материальное творчество</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>вкус</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>страсть, самооценка, страх, властность, агрессивность, презрение, эгоизм, бережливость</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>пищеварительный аппарат, кишечник, мочеполовая система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>надпочечники, кости, зубы, ногти. Также управляет кровью, почками и мочевым пузырём</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>пищеварение и всасывание, водно-солевой баланс, репродуктивные функции, чувственность</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>улучшение пищеварения, жизненная сила, радость жизни, уравновешенное эмоциональное состояние</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Манипура</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>Центр нервной системы 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>нравственность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>на 5–7 см выше пупка, солнечное сплетение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>воля, настойчивость, сила, решимость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>зрение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>самовыражение, самоутверждение, смелость, эмоциональность, энтузиазм, хитрость, страх</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>желудок, поджелудочная железа, выделительные железы, печень, солнечное сплетение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>поджелудочная железа, печень, пищеварительная система, селезёнка, желчный пузырь и поясница</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>обмен веществ, пищеварение, терморегуляция, физическая активность и работоспособность</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>уверенность в себе, целеустремлённость, ровное настроение, стабильный обмен веществ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Анахата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>Центр нервной системы 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>Воздух</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>любовь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>грудной центр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>любовь, доброта, сострадание, гармония</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>органы осязания</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>долг, ответственность, сопереживание, любовь к ближнему, нерешительность</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>сердечно-сосудистая система, кровообращение, лёгкие, щитовидная железа, молочные железы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>кровообращение, сердечный ритм, глубина дыхания, регуляция артериального давления</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>спокойствие, открытость к другим, гармоничный сердечный ритм, облегчённое дыхание</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Вишудха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>Центр нервной системы 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>голубой</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>творчество</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>основание шеи, вилочковая железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>творчество, гармония, самообладание, самореализация</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>слух</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>эмоции, вдохновение, созидание, общительность, эмоционально-духовная активность</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>спинной мозг, горло, шея, пищевод, сердце, лёгкие</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>щитовидная железа, шея, горло, голос, дыхательные пути, верхние отделы лёгких, настроение и энергия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>дыхание, глотание, речь и голос, гормоны щитовидной железы</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>ясная и уверенная речь, лёгкость самовыражения, более стабильный обмен веществ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Аджна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>Центр нервной системы 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>разум, интуиция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>центр мозга, эпифиз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>мудрость, воля</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>интуиция</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>разум, воля, интеллект, логика, сопереживание, вдохновение, целенаправленность, анализ, воображение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>мозг, гипофиз, гипоталамус, голова, нервная система</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>гипофиз и эпифиз, эндокринная система, левое полушарие мозга, нос, глаза, пазухи, нервная система</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>концентрация, память, ритм сна, координация органов чувств</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>ясность мышления, улучшение памяти, крепкий сон, усиление интуиции</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Сахасрара</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>Центр нервной системы 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>воля, сознание, творчество</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>макушка, темя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>космическое восприятие, сверхсознание, единство</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>коллективный разум</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>духовность, мудрость, просветление, самореализация, бескорыстие, целостность</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>мозг, эпифиз, кожа, репродукция, гормональный баланс</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>гипоталамус, большой мозг, правое полушарие мозга, гипофиз, центральная нервная система, подсознательные функции</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>регуляция нервной и гормональной систем, ритм сна и бодрствования, общая жизненная сила</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>внутренний покой, чувство цели, гормональное равновесие, более глубокий отдых</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 — выживание, безопасность и жизненная сила тела. Крайняя интроверсия: тревожность, недоверие, страх перемен, уход в себя. Крайняя экстраверсия: жадность, агрессия, упрямство, стремление к обладанию и доминированию.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 — удовольствие, сексуальность и радость жизни. Крайняя интроверсия: чувство вины, подавленные желания, эмоциональная холодность. Крайняя экстраверсия: зависимость от удовольствий, ревность, манипулирование другими.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 — воля, сила и самооценка. Крайняя интроверсия: неуверенность в себе, нерешительность, страх неудачи. Крайняя экстраверсия: стремление контролировать, гнев, честолюбие любой ценой.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 — любовь, сострадание и отношения с другими. Крайняя интроверсия: одиночество, обида, страх близости. Крайняя экстраверсия: самопожертвование, собственническая любовь, зависимость от одобрения других.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 — общение, самовыражение и творчество. Крайняя интроверсия: застенчивость, трудности в высказывании, невысказанные чувства. Крайняя экстраверсия: болтливость, высокомерие, неумение слушать.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 — интеллект, интуиция и прозрение. Крайняя интроверсия: спутанность мыслей, мечтательность, бегство от реальности. Крайняя экстраверсия: догматизм, холодная рассудочность, нетерпимость к чужим взглядам.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 — духовность, смысл жизни и единство с миром. Крайняя интроверсия: апатия, чувство пустоты, утрата смысла. Крайняя экстраверсия: фанатизм, оторванность от повседневной жизни, чувство избранности.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>Центры вегетативной нервной системы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>Контролируемые органы и системы:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>Психосоматическая интерпретация чакр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>Вид чакр показывает энергетические центры тела. Размер центра — это уровень энергии относящихся к нему секторов; его баланс — разница между энергиями его левых и правых секторов.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>Секторы чакр следуют традиции аюрведической медицины и отличаются от секторов изображений пальцев.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>На графике серый или зелёный коридор содержит оптимальные значения, жёлтый коридор — значения, заслуживающие внимания, а красный коридор — значения, далёкие от оптимума.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>Левая сторона экрана соответствует социальной жизни и экстраверсии, правая — личной жизни и интроверсии.</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>Сохранить музыку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>Не удалось записать музыку в %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>Не удалось создать музыку, так как не удалось прочитать звуковой образец %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>Не удалось создать музыку, так как запись слишком длинная.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>Не удалось создать музыку.</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>Асимметрия</translation>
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
        <translation>Выравнивание</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>Средняя энергия</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>Сведения о нервном центре</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>Сведения о чакре</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>Экстраверт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>Социальная жизнь</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>К другим</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>Интроверт</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>Внутренние эмоции</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>К себе</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>Сравнить</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>Удалить из сравнения?</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>Облако</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Очень низкий&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;Низкий&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Оптимальный&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Высокий&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;Очень высокий&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>Графики</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>Нейродинамика</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>Энергия слева</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>Энергия спереди</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>Энергия справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>Выравнивание чакр</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>Выравнивание нервных центров</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>Запас энергии</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>Загрузка... (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>Сравнение: %1 — графики</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>Сравнение: %1 — диаграммы</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>Сравнение: %1 — облако</translation>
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
        <translation>Сравнение: %1</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>Сравнение: %1 — статистика</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>Сравнение энергетического поля</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>Сравнение диаграмм</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>Баланс – %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>Сравнение полей</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>Сравнение параметров</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>Создание отчёта...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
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
        <translation>Имя</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>Инь</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>Ян</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>Ж</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <location filename="../../cards/datecombowidget.cpp" line="+38"/>
        <source>DD</source>
        <translation>ДД</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>ММ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY</source>
        <translation>ГГГГ</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>Настройка устройства</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>Нефильтрованное изображение</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>Показать центр изображения</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>Центр изображения (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>Размер изображения</translation>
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
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>Нормированная площадь</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия верхнего сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия нижнего сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия левого сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия правого сектора, 10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>Разница верх/низ, %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>Разница лево/право, %</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>Показать фильтрованный спектр</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>Изолиния</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>Проверка качества</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>Внутренний эллипс</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>Контроль заряда</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>Отправить в базу данных</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>Подключение... Подождите.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>Получить изображение</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>Считать параметры</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>Серия сканирований</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>Число изображений</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извлеките металлический цилиндр, проветрите пространство вокруг стеклянного электрода и установите металлический цилиндр обратно.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следующий цикл начнётся через %n секунду</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунды</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>Пройдено</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>Неверный внутренний радиус: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>Неверный баланс энергии между верхней и нижней частями изображения %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>Неверный баланс энергии между левой и правой частями изображения %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>Установлено новое значение: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>Параметры не существуют</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>Уже есть в базе данных</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>Неизвестный тип устройства</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>Проверка качества пройдена.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>Остановите проверку качества.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>Загрузка сведений об устройстве...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>Ошибка загрузки данных</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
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
        <translation>Неизвестно</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>Дата ввода в эксплуатацию</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>Дата последней съёмки</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>Дата последней калибровки</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>Всего сканирований</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>Всего снимков</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>Применить изменения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>Устройство не подтвердило параметры.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>Сбросить по умолчанию</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>Предустановка с таким именем уже существует.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>Удалить предустановку?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>Пользовательская</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>Восходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>Нисходящая ободочная кишка</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>Челюсть, зубы слева</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>Челюсть, зубы справа</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>Прямая кишка, предстательная железа</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>Правая половина сердца</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>Крестец, предстательная железа</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>Сигмовидная кишка</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник — шейный отдел</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник — поясничный отдел</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник — грудной отдел</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Щитовидная железа, горло, гортань, трахея</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>Поперечная ободочная кишка</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>Показать подписи</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>Показать заголовок</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>HS = %1</source>
        <translation>ИП = %1</translation>
    </message>
</context>
<context>
    <name>DoshaInfo</name>
    <message>
        <location filename="../../interpretation/doshainfo.cpp" line="+11"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>Связана со стихиями</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>Управляет</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>Связана со следующими органами</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>Признаки дисбаланса могут включать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>Для восстановления баланса аюрведа рекомендует</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <location filename="../../interpretation/doshainformation.cpp" line="+23"/>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>воздух и эфир (пространство)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>движение, включая дыхание, кровообращение и нервные импульсы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>толстая кишка, мозг, бёдра, кости, почки, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>тревожность, бессонница, сухость кожи и проблемы с пищеварением</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>тёплая и питательная пища, режим дня и практики, способствующие заземлению и расслаблению</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Питта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>огонь и вода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>пищеварение, обмен веществ и выработка энергии</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>тонкая кишка, печень, селезёнка, желчный пузырь, почки, сердце, поджелудочная железа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>раздражительность, воспаления, повышенная кислотность и проблемы с кожей</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>охлаждающая и успокаивающая пища, осознанность и занятия, способствующие спокойному и уравновешенному состоянию</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>земля и вода</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>структура и смазка в организме</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>желудок, лёгкие, перикард, тройной обогреватель, мочевой пузырь, поджелудочная железа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>вялость, набор веса, застойные явления и проблемы с дыханием</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>тёплая и лёгкая пища, регулярные физические упражнения и занятия, дающие бодрость и тепло</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>Аюрведа, традиционная медицина Индии, описывает три доши — Вату, Питту и Капху: силы, состоящие из пяти стихий и управляющие процессами тела и ума. Каждый человек рождается с индивидуальной конституцией — сочетанием трёх дош, в котором обычно преобладают одна или две из них. Пока доши сохраняют пропорцию этой конституции, человек здоров; когда одна из них становится слишком сильной или слишком слабой, равновесие нарушается, и такой дисбаланс считается причиной проблем со здоровьем.</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>Отклонение энергии</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>Сведения о доше</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>Ошибка открытия файла для сохранения «%1»: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>Файл для сохранения не открыт.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>Ошибка записи файла «%1»: %2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>Редактирование документа</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>Печать документа</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>Не удалось записать документ в %1; ничего не отправлено.</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>Документ был изменён.
Сохранить изменения?</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>Редактирование изображения пальца</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>Изменить эллипс</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>Сбросить эллипс</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>Редактировать изображение</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>Цвет заливки</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>Редактирование офлайн-сканирования</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>Орган</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>Дж</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>Очень низкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>Очень высокий</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>справа</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>энергия</translation>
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
        <translation>Цвет</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>ИП слева</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>ИП справа</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>Запас энергии</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Низкий</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Нормальный</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>Высокий</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>Уровень энергии: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>Выводы и рекомендации по образу жизни&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;от команды Velmora, на основе рекомендаций наших консультантов по питанию и здоровью&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>Следующие сферы вашей жизни требуют коррекции:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>Ваш образ жизни идеален! Как вам это удалось?! Поделитесь своими секретами с другими.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>Ваш образ жизни почти идеален. Мы впечатлены!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>У вас нормальный образ жизни, но есть что улучшить. Вы можете добиться большего.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>У вас обычный образ жизни, но вы можете добиться большего!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>Рекомендации по образу жизни подготовлены командой Velmora по образу жизни вместе с сертифицированными консультантами по питанию и здоровью. За индивидуальным планом и дальнейшими рекомендациями обратитесь к специалисту, проводившему ваше сканирование.</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>Пальцы</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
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
        <translation>Сохранить как изображение</translation>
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
        <translation>Информация</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>Показать сбалансированный вид</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>Баланс Инь – Ян</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>Левая сторона</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>Правая сторона</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>Меридиан</translation>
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
&lt;td&gt;Низкий&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;Пониженный&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Оптимальный&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Повышенный&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;Высокий&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>Показать оптимальную диаграмму площади</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>Показать оптимальную диаграмму энергии</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>Показать диаграмму площади</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>Энергия органов</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>Наведите курсор, чтобы увидеть описание</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>Для использования индивидуальной музыки необходима программа Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>Как интерпретировать?</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>Запас энергии</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>Зуб</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>Органы</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>Меридианы</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>Здесь можно увидеть фактическое распределение секторов для каждого пальца: щёлкните по любому пальцу — появится всплывающее окно.&lt;br&gt;&lt;br&gt;Нажмите кнопку палитры (в левом верхнем углу всплывающего окна), чтобы увидеть исходное изображение в оттенках серого.&lt;br&gt;Этот режим использует 256 градаций, поэтому для визуального анализа он гораздо информативнее цветного режима всего с 10 градациями.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>Эта вкладка предназначена для визуальной оценки свечения с целью выявления аномальных выбросов.&lt;br&gt;Свечение вокруг модели тела — не аура: это проекция секторов изображений пальцев.&lt;br&gt;Его цвета условны; реальное свечение — в оттенках серого, и исходные изображения можно посмотреть на вкладке «Пальцы» в режиме оттенков серого.&lt;br&gt;Эти изображения служат для структурного анализа свечения и его сравнения с руководством «Типы изображений Photra/Lumex», которое можно запросить у местного дистрибьютора Velmora.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>Программа «Инь-Ян» посвящена 12 энергетическим меридианам традиционной китайской медицины (ТКМ).&lt;br&gt;&lt;br&gt;В ТКМ точки шести меридианов находятся на руках, а шести — на ногах, тогда как диаграмма секторов Velmora следует Су-Джок. Этот вид объединяет обе системы и анализирует меридианы ТКМ через точки Су-Джок.&lt;br&gt;&lt;br&gt;Меридианы, у которых на руках только один сектор, не получают значения баланса.&lt;br&gt;&lt;br&gt;Показаны два значения: энергия меридиана (средняя энергия его секторов) и его баланс (разница между его левыми и правыми секторами в %).</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;Индекс стресса&lt;/b&gt; рассчитывается по набору параметров Velmora и характеризует уровень физиологического стресса.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>Спокойный [0,0 &amp;gt; 2,0]: организм расслаблен, состояние покоя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>Оптимальный [2,0 &amp;gt; 3,0]: нормальный уровень активности.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>Повышенный [3,0 &amp;gt; 4,0]: организм справляется с повышенной нагрузкой.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>Высокий [4,0 &amp;gt; 6,0]: сильная нагрузка; рекомендуется отдых.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>Очень высокий [6,0 &amp;gt; 8,0]: резервы расходуются.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>Чрезмерный [8,0 &amp;gt; 10,0]: истощение; нагрузку следует снизить.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;Энергия&lt;/b&gt; — это энергия фотонов в электромагнитном поле; она характеризует общую энергию организма.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>Низкая [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>Пониженная [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>Оптимальная [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>Повышенная [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>Высокая [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>&lt;b&gt;Баланс&lt;/b&gt; симпатической и парасимпатической систем, ×10⁻² Дж:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>Оптимальный [0 - 1,5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>Средний [1,5 - 2,3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>Высокий [&amp;gt; 2,3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;Устойчивость&lt;/b&gt;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>Оптимальная [&amp;gt; 50 %]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>Низкая [&amp;lt; 50 %]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>&lt;b&gt;Запас энергии&lt;/b&gt; сравнивает диаграмму площади с диаграммой энергии:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20 %] низкий</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40 %] пониженный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60 %] средний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80 %] нормальный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80 %] высокий</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>Значение для каждого органа и системы основано на параметре площади свечения: отношении свечения калибровочного цилиндра и пальца.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>Различие между левой и правой диаграммами означает:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>адаптацию к стрессу;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>восстановление или начало заболевания;</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>проблемы на сознательном уровне — больше проблемных секторов на правой диаграмме;</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>проблемы на подсознательном уровне — больше проблемных секторов на левой диаграмме.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;ИП&lt;/b&gt; (интегральная площадь) — среднее значение диаграммы; показывает уровень адаптации организма:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>Очень низкий [-2,0&amp;gt;-3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>истощение; адаптационные резервы исчерпаны</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>Низкий [-0,6&amp;gt;-2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>сниженная адаптация; усталость</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>Нормальный [-0,6&amp;gt;1,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>хороший уровень адаптации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>Высокий [1,0&amp;lt;2,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>напряжение; организм работает на повышенном уровне</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>Очень высокий [2,0&amp;lt;3,0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>сильное напряжение; возбуждённое состояние</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>Значение для каждого органа и системы основано на параметре энергии (площадь * интенсивность * поправочный коэффициент).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>Значения те же, что на вкладках «Баланс» и «Энергия органов».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>Левая и правая диаграммы сравниваются так же, как на вкладке «Диаграмма площади»:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>Запомните органы с самыми высокими и самыми низкими значениями: их стоит посмотреть и на других вкладках.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>Сравнение сканирований в режиме сравнения показывает секторы, изменившиеся сильнее всего.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>Кнопка «Показать диаграмму площади» накладывает обе диаграммы друг на друга, чтобы выделить наибольшие и наименьшие или отрицательные расхождения.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>Запас энергии в % — экспериментальный показатель, норм для него пока нет.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>Список органов и систем, имеющих секторы на обеих руках.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>Затемнённые столбцы означают дисбаланс менее 20 % (норма); выделенные столбцы — дисбаланс между руками более 20 %.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>Временный дисбаланс — нормальная адаптация: значение имеют только дисбалансы, повторяющиеся в нескольких сканированиях, а дисбаланс более 40 % учитывается даже однократно.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>Фактические значения приведены на вкладке «Энергия органов».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>Сосредоточьтесь не более чем на 3 наиболее разбалансированных органах.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>Полный список органов и систем с соответствующими уровнями энергии и баланса.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>Значения те же, что на вкладке «Баланс» и на диаграммах «Запас энергии», со средними значениями по системам.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>На странице также можно визуально проанализировать учтённые секторы свечения.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>Левый квадрат показывает значение энергии, правый — значение баланса; фактические значения указаны в скобках после названия в том же порядке.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>Органы пищеварения, имеющие секторы только на одной руке, не имеют значения баланса.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>Этот график зависит от даты рождения, поскольку все 3 биоритма — физический, эмоциональный и интеллектуальный — рассчитываются от этой даты.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>Если в карте не указана дата рождения, вкладка «Биоритмы» не отображается.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>У каждого цикла своя длительность; выберите месяцы прогноза над графиком.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>Дни, когда все 3 цикла находятся внизу, могут быть трудными: в такие дни человеку следует быть осторожным.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>Связь между здоровьем полости рта и остальным организмом часто иллюстрируют схемой «зуб — орган» или схемой меридианов.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>Каждый зуб связан с органами через меридианы и нервную систему.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>Такие схемы не являются диагностическими инструментами, но инфекция или дисбаланс органа может проявиться в соответствующем зубе.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>Каждый зуб энергетически связан с органом или системой.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>Изучение схемы помогает понять эти взаимосвязи.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>Согласно ТКМ и некоторым современным направлениям интегративной медицины, позвонки, нервы и акупунктурные точки/меридианы взаимосвязаны.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>Акупунктурные точки и позвонки (неврологическая и сегментарная теория)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>Каждый сегмент позвоночника иннервирует определённые органы и ткани.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>Точки вдоль позвоночника отражают состояние органов своего сегмента.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>Каждый позвонок связан с акупунктурными точками и органами. Эта вкладка соотносит измеренные Velmora энергии органов с позвонками.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>Нормы энергии те же, что и на других вкладках.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>Более 30 лет исследований и применения технологии Lumex показали, что у подавляющего большинства людей наблюдаются сходные отклонения энергетического состояния органов и систем, напрямую связанные с их образом жизни.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>Анализируются шесть ключевых сфер жизни: питание, режим сна, гормональная (сексуальная) активность, окружающая среда, физическая активность (состояние даньтяня) и психология/состояние сознания. Каждая из них связана с органами, системами и интегральными параметрами.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>Щёлкните по сфере, чтобы увидеть её описание.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>В таблице ниже приведены нормы для каждой сферы жизни:&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Эннеаграмма личности в Velmora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>Эннеаграмма — это система типологии личности, которая разделяет человеческие личности на девять различных типов, каждый со своими основными мотивами, страхами, желаниями и моделями поведения.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>Слово происходит от греческих «эннеа» (девять) и «грамма» (начертанная фигура).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>Девять типов образуют три центра интеллекта:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>сердечные типы: 2, 3, 4;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>головные типы: 5, 6, 7;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>телесные типы: 8, 9, 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>Анализ охватывает семь типов — с 1 по 7.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>Сохранить энергетическое поле</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>(энергетическое поле)</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>(диаграмма площади)</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>(диаграмма энергии)</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>(баланс – %1)</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>(биоритмы)</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>(энергия органов)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>(инь-ян)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>(баланс органов)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>Не удалось записать следующие файлы:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>(продукты)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>Создание отчёта...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>Музыка сохранена в %1.</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>(Выводы)</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>Сохранить музыку</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>(музыка)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>Файлы MP3 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>Создание музыки на основе выравнивания этого центра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>Создание музыки на основе выравнивания этой чакры</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>Не удалось создать музыку: отсутствует звуковой образец %1.</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Изображения сохранены в папке %1.</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>Реформатор</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>Помощник</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>Достигатель</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>Индивидуалист</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>Исследователь</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>Энтузиаст</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>Миротворец</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;Тип 1. Реформатор&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тип связан с энергией стабильности и заземлённости: твёрдая опора даёт Реформатору спокойствие, из которого он стремится к порядку, справедливости и совершенствованию.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;Тип 2. Помощник&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тип связан с сердечным центром: его энергия питает теплоту, заботу и щедрость, с которыми Помощник обращается к другим людям.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;Тип 3. Достигатель&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тип связан с центром личной силы: воля, целеустремлённость и стремление достигать целей и получать за это признание.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;Тип 4. Индивидуалист&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тип связан с центром самовыражения: потребность найти собственный голос и проявить свои чувства и неповторимость.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;Тип 5. Исследователь&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тип связан с центром прозрения: наблюдательность, понимание и поиск знаний, объясняющих, как устроен мир.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;Тип 6. Энтузиаст&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тип связан с энергией удовольствия и творчества: любознательность, радость жизни и желание пробовать новое.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;Тип 7. Миротворец&lt;/b&gt;&lt;br&gt;&lt;br&gt;Тип связан с центром единства и духовного покоя: принятие, гармония и желание примирять людей и взгляды.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>В несбалансированном состоянии Реформатор становится жёстким и критичным к себе и другим, подавляет гнев, беспокоится об ошибках и с трудом расслабляется.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>В несбалансированном состоянии Помощник отдаёт, чтобы быть нужным, пренебрегает собственными потребностями, чувствует себя недооценённым и может стать собственником или навязчивым.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>В несбалансированном состоянии Достигатель живёт ради успеха и образа, который показывает другим, перерабатывает, теряет связь со своими чувствами и боится неудачи.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>В несбалансированном состоянии Индивидуалист уходит в переживания и меланхолию, чувствует себя непонятым, завидует другим и зацикливается на том, чего не хватает.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>В несбалансированном состоянии Исследователь изолируется, уходит в свои мысли, скупится на время, энергию и чувства и избегает действий.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>В несбалансированном состоянии Энтузиаст распыляет энергию, переходит от одного удовольствия к другому, избегает боли и обязательств и бросает дела незавершёнными.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>В несбалансированном состоянии Миротворец избегает любых конфликтов, отказывается от собственных желаний, становится пассивным и упрямым и откладывает важное.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>В сбалансированном состоянии Реформатор принципиален, но терпим, мудр и терпелив и совершенствует мир со спокойной убеждённостью.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>В сбалансированном состоянии Помощник любит бескорыстно, заботится о себе так же, как о других, и помогает, ничего не ожидая взамен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>В сбалансированном состоянии Достигатель искренен и результативен, ставит достойные цели и вдохновляет других своим примером.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>В сбалансированном состоянии Индивидуалист творчески активен и искренен, принимает себя и превращает свои чувства в нечто ценное.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>В сбалансированном состоянии Исследователь проницателен и ясен, делится знаниями и уверенно участвует в жизни.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>В сбалансированном состоянии Энтузиаст радостен и благодарен, сосредоточен и способен находить глубокое удовлетворение в своих делах.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>В сбалансированном состоянии Миротворец спокоен и внимателен к настоящему, отстаивает себя и легко объединяет людей.</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 Дж</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>Последние сканирования</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>Сканирования</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>Отправить...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>Отправить пользователю</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>Фильтр по типу</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>Вырезать для вставки в другую карту</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>Вставить сканирование</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>Введите текст для поиска...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>Введите текст...</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Удалить сканирование?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>Без метки</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>Пустая метка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>Изменить метки...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>Введите ЛОГИН пользователя %1, которому нужно отправить сканирование.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>Ошибка отправки сканирования.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation> Неверный логин.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation> Сканирование уже отправлено.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>Сканирование отправлено.</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>недопустимый файл сканирования</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>Ошибка загрузки файла сканирования.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>Энергетические сканирования</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>От пользователя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>Создано (длительность)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>Полученные сканирования</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>Сканирование одного пальца</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>Окружение</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>До-после</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>Сканирование медитации</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>Недопустимое возвращаемое значение.</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>Параметры экспорта</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>Секторы</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>Выберите хотя бы один параметр и сектор</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>Загрузка изображений...</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>Изменить размер изображения...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>Копировать изображение в буфер обмена</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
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
        <translation>Новости</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>Прочитать все</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>Правое ухо, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>Челюсть, зубы справа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>Щитовидная железа, горло, гортань, трахея</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>Челюсть, зубы слева</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>Левое ухо, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник — шейный отдел</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник — грудной отдел</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник — поясничный отдел</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>Крестец, предстательная железа</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Копчик, зона малого таза, предстательная железа</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>Восходящая ободочная кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>Поперечная ободочная кишка</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>Грудная зона, дыхательная система</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>Надпочечник</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>Нисходящая ободочная кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>Сигмовидная кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>Прямая кишка, предстательная железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>Левая половина сердца</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>Правая половина сердца</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>Редактировать изображение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>Удалить изображение пальца</translation>
    </message>
</context>
<context>
    <name>FingerParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-332"/>
        <location filename="../../document/fingerparam.cpp" line="+427"/>
        <source>EC</source>
        <translation>КЭ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../document/fingerparam.cpp" line="+5"/>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <location filename="../../document/fingerparam.cpp" line="-383"/>
        <location line="+245"/>
        <source>Sector</source>
        <translation>Сектор</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>Палец</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Внутренняя площадь</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Внутренний шум (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>Норм. площадь</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Площадь внешнего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>Уровень шума</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>Конечный угол</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>Внутренняя площадь</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>Внутренний шум (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>Норм. площадь</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EC</source>
        <translation>КЭ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FC</source>
        <translation>КФ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>Площадь внешнего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>Начальный индекс контура</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>Конечный индекс контура</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>Правый большой палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>Правый указательный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>Правый средний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>Правый безымянный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>Правый мизинец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>Левый большой палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>Левый указательный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>Левый средний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>Левый безымянный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>Левый мизинец</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>правый большой палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>правый указательный палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>правый средний палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>правый безымянный палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>правый мизинец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>левый большой палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>левый указательный палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>левый средний палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>левый безымянный палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>левый мизинец</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>Большой палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>Указательный палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>Средний палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>Безымянный палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>Мизинец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>Большой палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>Указательный палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>Средний палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>Безымянный палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>Мизинец левой руки</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>большой палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>указательный палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>средний палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>безымянный палец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>мизинец правой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>большой палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>указательный палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>средний палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>безымянный палец левой руки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>мизинец левой руки</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>О Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>Энергетическое поле</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>Диаграмма площади</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>Диаграмма энергии</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>Энергетический баланс</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>описание</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>Меридианы Инь – Ян</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>Функциональное состояние органов и систем</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>Параметры отчёта</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>Предварительный просмотр изображения</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>Число пикселей</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>Угол (градусы)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>Внутренний контур</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>Внешний контур</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>Ширина свечения</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>Недопустимое возвращаемое значение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Обновить</translation>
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
        <translation>Цвет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>Метки [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>Добавить метки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>Интервал меток</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> мин</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>Легенда</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>Физическая активность</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>Питание</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>Окружающая среда</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>Психология</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>Режим дня</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>Гормональная активность</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>Физическая (даньтянь)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>Режим сна</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>Гормоны</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>Сфера физической активности отражает состояние поясницы, зоны таза и нижнего даньтяня — центра, из которого организм черпает силу и выносливость. Долгие часы сидения, мало ходьбы и отсутствие регулярных упражнений ослабляют эту зону и циркуляцию энергии через неё.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>Сфера питания отражает качество, количество и время приёма пищи. Обработанные продукты, еда второпях или поздно вечером, нерегулярное питание и переедание нагружают органы пищеварения и отнимают энергию, которую должна давать пища.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>Сфера окружающей среды отражает влияние окружения на организм. Спёртый воздух в помещении, пыль, недостаток дневного света и постоянное воздействие электромагнитных полей устройств и сетей — обычные нарушения современной жизни.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>Сфера психологии отражает эмоциональную нагрузку. Стресс на работе и дома, темп современной жизни и поток информации держат нервную систему в напряжении и оставляют мало места для отдыха и восстановления.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>Сфера режима дня отражает качество сна и отдыха. Искусственный свет вечером, экраны телефонов и компьютеров перед сном и нерегулярный суточный ритм мешают засыпанию и ухудшают глубину сна.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>Сфера гормональной активности отражает работу гормонов, регулирующих рост, обмен веществ, настроение и репродукцию. Стресс, несбалансированное питание, недосыпание и возрастные изменения — частые причины их нарушений.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Физическая активность&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Движение — источник силы.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Ежедневное движение&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ходьба:&lt;/b&gt; не менее 30 минут в день в быстром темпе.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Перерывы:&lt;/b&gt; каждый час сидения вставайте и двигайтесь несколько минут.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Упражнения&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Корпус и таз:&lt;/b&gt; упражнения для поясницы, живота и бёдер два-три раза в неделю.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дыхание:&lt;/b&gt; медленное брюшное дыхание с вниманием на нижнем даньтяне.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Питание&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Мы — то, что мы едим, и то, когда мы едим.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Качество пищи&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Свежая пища:&lt;/b&gt; отдавайте предпочтение овощам, фруктам, цельнозерновым продуктам и минимально обработанной пище.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Вода:&lt;/b&gt; пейте достаточно чистой воды в течение дня.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ритм питания&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Регулярность:&lt;/b&gt; ешьте в одно и то же время дня.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Вечер:&lt;/b&gt; последний приём пищи — за два-три часа до сна.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Спокойствие:&lt;/b&gt; ешьте медленно и без экранов.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Окружающая среда&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Пространство вокруг нас формирует энергию внутри нас.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Воздух и свет&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Проветривание:&lt;/b&gt; проветривайте помещения несколько раз в день.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Дневной свет:&lt;/b&gt; ежедневно бывайте на улице, по возможности на природе.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Устройства&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Расстояние:&lt;/b&gt; держите телефоны и роутеры подальше от кровати.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Паузы:&lt;/b&gt; выключайте устройства, когда они не нужны.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Психология&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Спокойствию можно научиться.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Стресс&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Расслабление:&lt;/b&gt; ежедневно практикуйте медитацию или дыхательные упражнения.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Приоритеты:&lt;/b&gt; планируйте день и оставляйте время для отдыха.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Информация&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ограничения:&lt;/b&gt; выделите определённое время для новостей и социальных сетей.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Общение:&lt;/b&gt; проводите время с людьми, которые вас поддерживают.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Режим дня&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Хороший сон — основа хорошего дня.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Вечер&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Экраны:&lt;/b&gt; откладывайте экраны за час до сна.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Свет:&lt;/b&gt; вечером приглушайте свет и спите в темноте.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Ритм&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Постоянный режим:&lt;/b&gt; ложитесь и вставайте в одно и то же время, в том числе в выходные.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Утро:&lt;/b&gt; вскоре после пробуждения побудьте при дневном свете.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Гормональная активность&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Баланс гормонов — баланс жизни.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Поддержка&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Сон:&lt;/b&gt; высыпайтесь, поскольку большинство гормонов следуют суточному ритму.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Питание:&lt;/b&gt; избегайте избытка сахара и ешьте достаточно полезных жиров и белка.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Забота&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Стресс:&lt;/b&gt; снижайте хронический стресс, нарушающий всю гормональную систему.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Обследования:&lt;/b&gt; при сохраняющихся жалобах проверяйте уровень гормонов у врача.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>Нормальный</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>Идеальный</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>Сфера образа жизни</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>Сред.</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>Закрыть программу %1?</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>Логин</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>Войти</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>Запомнить меня</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>Не нужно подключаться?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>Работать офлайн</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>Удалить мою учётную запись</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>На этом компьютере нет защищённого хранилища, поэтому пароль здесь запомнить нельзя — сохраняется только логин.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>Не удалось инициализировать источник данных.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>Параметр service/logindatakey в файле настроек не является 64-битным шестнадцатеричным числом. Исправьте или удалите его, чтобы войти.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>Вы используете старую версию программы %1. Обновите %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>Сервис отклонил вход (код %1).</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>Ручной масштаб</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>Вентилятор включён</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>Тайм-аут вентилятора</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>Уровень чёрного [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>Усиление [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>Энергия разряда [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>Частота, x100 Гц</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>Уровень мощности [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>Кабель</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>Вентилятор включён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>Тайм-аут вентилятора</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>Обрезка слева</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Окружение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>Моя учётная запись</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>Сохранить отладочную информацию...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>Последние</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>Полученные</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>Отправить офлайн-сканирования</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>Записанные видео</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>Просмотр отладочной информации...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>Настроить устройство</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Файлы %1 (*.vdf);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>Остановите сканирование.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>Невозможно закрыть во время отправки.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>Сохранить отладочную информацию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>ZIP-архивы (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>Сохранение отладочной информации</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Пожалуйста, подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>Доступна новая версия %1 (&lt;b&gt;%2&lt;/b&gt;). Загрузить и установить сейчас?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>Не удалось запустить программу обновления %1.</translation>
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
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Печатать всё</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Сохранить выделенное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Сохранить выделенное в новый файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Печатать выделенное</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Файл был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>Вырезать выделенное?</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>Каждый участок сравнивается с отрезком той же длины перед ним — своим фоном. Когда этот отрезок начинается раньше записи, участок сравнивается с частью внутри записи при условии, что в ней не меньше %1 точек (их число стоит после числа точек участка); иначе проверка не проводится (–).</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–: двухвыборочные критерии недоступны (их модуль отсутствует или не подходит к этой версии программы).</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>Поставьте метки в начале и в конце участков воздействия и фоновых участков. В результате расчёта будет оценено статистическое различие между этими участками. Метка добавляется правой кнопкой мыши.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>Конец</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>Тип среды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>Применение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>Влияние на человека</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>Уровень активности среды, отн. ед.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>Гипоактивная / геопатогенный стресс</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>Не использовать</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>Резко замедляет, отнимает энергию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>Низкая активность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>Медитация</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>Замедление обмена веществ, успокоение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>Нормальная активность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>Сон, восстановление энергии, отдых</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>Поддержание нормальной функциональной активности</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>Высокая активность</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>Работа, занятия спортом</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>Активация обмена веществ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>Гиперактивная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>Гиперактивация, быстрое истощение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>Аномальная</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>Хаотичные изменения уровня стресса</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>Число точек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>Отклонение S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>t-критерий Стьюдента</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>U-критерий Манна — Уитни</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>Уровень активности среды</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>отн. ед.</translation>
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
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>Изменить метки</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>Печатать всё</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>Увеличить масштаб по X</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>Уменьшить масштаб по X</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>В начало</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>В конец</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>Сохранить выделенное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>Сохранить выделенное в новый файл</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Увеличить масштаб по Y</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Уменьшить масштаб по Y</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>Печатать выделенное</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>Облако</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>Воспроизвести видео</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>Файл был изменён.
Сохранить изменения?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>Вырезать выделенное?</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>янв</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>фев</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>мар</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>апр</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>июн</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>июл</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>авг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>сен</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>окт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>ноя</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>дек</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <location line="+105"/>
        <source>px</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>отн. ед.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 Дж</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>Отклонение площади</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>Энтропия</translation>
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
        <translation>Время</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>Средняя площадь</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>Уровень самоактуализации личности.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>Уверенному в себе человеку не нужно доказывать свою ценность ни себе, ни кому-либо ещё. Или у человека есть конкретная цель: проявить себя как специалист или как личность.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>Человеку нужно реализоваться или проявить себя в обществе, и слишком много людей и ситуаций, перед которыми он чувствует потребность доказывать себя.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>Человек очень неуверен в себе и беспокоится о том, как его воспринимают другие.&lt;br&gt;Или человек находится в состоянии паники из-за конкретных перемен в жизни или повышенной тревожности психофизиологической природы.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>Человек подавлен или так устал, что ему безразлично, кто и что о нём думает.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>Устойчивость социального самовосприятия, комфортность социальной среды.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>Человек расслаблен. Он доверяет жизни или сосредоточен на одной конкретной цели улучшения своего комфорта.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>У человека несколько разных, одинаково важных задач комфорта и безопасности: планы и приоритеты меняются, есть сомнения в том, как улучшить комфорт.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>Человек испытывает стресс, связанный с:&lt;br&gt;- утратой безопасности;&lt;br&gt;- глобальными переменами в жизни;&lt;br&gt;- психоэмоциональными расстройствами.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>Человек устал, возможно, психоэмоционально истощён, и у него нет сил улучшать комфорт или отношения; он пережидает.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>потребность в активной, доброжелательной внешней атмосфере: рабочее пространство, материальное творчество или глобальная смена обстановки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>потребность создать комфорт для себя и близких, или потребность побыть наедине с собой, или потребность в тактильном контакте с близкими (объятия и т. п.).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>Ситуационный контроль.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>Либо в жизни человека слишком много перемен одновременно, либо контроль над ситуацией утрачен и человек ищет решение.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>Человек находится в состоянии паники:&lt;br&gt;- из-за иррационального страха;&lt;br&gt;- из-за неконтролируемых неблагоприятных событий, существенно меняющих жизнь человека.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>Человек устал, возможно, психоэмоционально истощён. Ситуационный контроль невозможен.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>Эмоциональная лабильность.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>Человек удовлетворён эмоциональным контактом. Или эмоции сосредоточены на одном конкретном объекте.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>Либо у человека подвижный тип характера, либо одновременно есть несколько объектов эмоций и чувства не определились.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>Человек находится в состоянии сильного стресса, паники и нестабильного психоэмоционального состояния вследствие:&lt;br&gt;- острого стресса;&lt;br&gt;- длительного стресса;&lt;br&gt;- болезни;&lt;br&gt;- реакции на лекарства или стимуляторы.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>Человек устал, возможно, находится в подавленном состоянии и поэтому не способен проявлять эмоции и не ищет поддержки или внимания других.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>Либо сфера деятельности человека связана с заботой, любовью и сопереживанием окружающему миру (помогающие профессии), либо человек испытывает любовь к людям за пределами семьи.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>Есть конкретные близкие люди, к которым человек испытывает все чувства и от которых ожидает ответного тепла.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>Готовность к общению.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>Человек в гармоничном, хорошем состоянии. Потребности в общении нет, или человек сосредоточен на одной коммуникативной задаче.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>Либо человек испытывает конфликт между потребностью в общении и неготовностью к нему. Либо общения не хватает, его требует профессия или тип личности, или нет приоритетов.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>Либо человек испытывает сильнейший конфликт между потребностью в общении и неготовностью к нему, либо находится в панике или шоке, под длительным стрессом или в состоянии хронической усталости.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>Человек очень устал, возможно, психоэмоционально истощён и не готов к общению.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>Либо потребность общаться только с близкими людьми (нежелание общаться с незнакомыми), либо потребность пообщаться с близким человеком или обсудить определённую тему.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>Баланс сознательного и подсознательного.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>Человек в состоянии гармонии, в спокойном состоянии: тревог нет, и нет решений, требующих интуиции.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>Либо человек тревожится, потому что чувствует опасность, но не может определить, откуда она исходит. Либо слишком много беспокоящих объектов, или человек чувствует себя незащищённым.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>Либо человек испытывает иррациональный страх перед определённым объектом, либо зациклен на решении, которое нужно принять без данных, либо ему просто нужно отдохнуть.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>сосредоточенность на необходимости предвидеть развитие событий или принимать решения в условиях неопределённости, связанных с обществом или рабочими задачами (руководители, аналитики, инвесторы, спасатели).</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>Человеку нужно проявить себя как специалист или лидер в социальной сфере. Это приходит с новой работой или должностью, новым местом учёбы или новым коллективом.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>Или нужно что-то доказать себе. Человек предъявляет к себе высокие требования или хочет доказать свою ценность кому-то из близких.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>Человек в мире с собой и окружающим. Контроль не требуется, или человек контролирует одну конкретную ситуацию.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>Потребность в управлении и контроле в обществе. Она приходит со служебными обязанностями или с желанием контролировать то, что вне досягаемости.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>Потребность в управлении и контроле в семье. Человек принуждает других или добивается своего усилием воли.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>Потребность в общении с обществом. Она приходит со служебными обязанностями или с ситуационной необходимостью.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>Человек может быть склонен к паническим атакам. Тревожное состояние нестабильно, или личность очень впечатлительна.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>сосредоточенность на необходимости предвидеть развитие событий или принимать решения в условиях неопределённости, связанных с личными целями. Это может быть и интуитивное чувствование близкого человека.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>Уровень интеллектуальной концентрации.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>Человек в гармоничном, полном сил состоянии. Он не занят интеллектуально или сосредоточен на одной задаче или сверхидее.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>Либо человек по натуре очень подвижен и не может долго сосредоточиться на одной задаче. Либо есть несколько одинаково важных интеллектуальных задач.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>Человек находится в состоянии деконцентрации, рассеянности вследствие:&lt;br&gt;- стресса или паники;&lt;br&gt;- болезни;&lt;br&gt;- лекарств;&lt;br&gt;- усталости в сочетании со срочными задачами.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>Человек очень устал и не способен к интеллектуальной деятельности.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>Потребность в интеллектуальной концентрации на задаче для деловых или социально значимых целей.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>Потребность в интеллектуальной концентрации на задаче для личных целей, или миссия воодушевляет человека.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>Уровень психодинамики</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>Психодинамика стабильна: устойчивая, сильная нервная система. Человек в гармоничном, удовлетворённом состоянии или сосредоточен на одной цели.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>Психодинамика подвижна. Возможные причины:&lt;br&gt;- много мелких задач;&lt;br&gt;- слишком много задач;&lt;br&gt;- несколько умеренно важных задач;&lt;br&gt;- умственная или физическая усталость.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>Психодинамика нестабильна. Высокая лабильность. Слабая нервная система. Человек очень нервничает, мотивы скачут, тревожность высокая или наступает паника.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>Нейродинамические характеристики</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>Человек в сбалансированном состоянии. Он легко реализуется в любой знакомой задаче. Способен как к активной деятельности, так и к деятельности, требующей сосредоточенности.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>Преобладание процессов возбуждения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>Человек в состоянии гиперактивности и сильного эмоционального возбуждения. Размеренная, аккуратная работа сейчас невозможна; помогает интенсивная физическая активность.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>Человек легок на подъём — может быстро начать действовать. Активные задачи даются легче, чем спокойные, а движение помогает сосредоточиться.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>Преобладание процессов торможения</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>Человек в сильно заторможенном состоянии. Это может быть медитативное или глубоко сосредоточенное состояние либо сильная усталость; помогают лёгкая физическая активность и массаж.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>Человек склонен к малоподвижной деятельности, связанной с повышенной концентрацией и усидчивостью. Лучше всего работает в тишине, и ему нужно время, чтобы мобилизоваться; помогает лёгкая разминка.</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>Данные калибровки отсутствуют или устарели. Выполните калибровку.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>Окружение</translation>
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
        <translation>Импорт</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>Добавить метку</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Подождите. Оценка фона.&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>Приложите &lt;b&gt;большой палец правой руки (1R)&lt;/b&gt; к электроду.&lt;br /&gt;&lt;br /&gt;Затем нажмите кнопку &lt;b&gt;СКАНИРОВАТЬ&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>Автоочистка</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>Эллипс вверх</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>Анализировать</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите &lt;b&gt;большой палец правой руки&lt;/b&gt; на линзу устройства и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>Сканирование одного пальца</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>Выберите палец для сканирования</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите палец на линзу устройства и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>Серия сканирований</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> с</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>Вставьте металлический цилиндр в окно линзы устройства и нажмите &lt;b&gt;Старт&lt;/b&gt;. Перед калибровкой протрите стеклянные поверхности сухой тканью.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>Предварительный просмотр изображения</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>Выбрать устройство</translation>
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
        <translation>Калибровать</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>Расчёт и визуализация недоступны в офлайн-режиме. Выполните сканирование Tolvane офлайн и войдите в программу %1, чтобы просмотреть результаты.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите предмет на линзу устройства и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>Пожалуйста, подождите. Это может занять некоторое время.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>Не удаётся найти ваше устройство %1!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>Подключите устройство к компьютеру.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>Калибровка не удалась!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>Проверьте положение металлического цилиндра и оба контакта калибровочного провода и повторите попытку. Если это сообщение появится снова, обратитесь к своему дилеру.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>Подготовка результатов</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>Пересчёт пальцев</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>Извлеките металлический цилиндр, проветрите пространство вокруг стеклянного электрода и установите металлический цилиндр обратно.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>Следующий цикл начнётся через %n секунду</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунды</numerusform>
            <numerusform>Следующий цикл начнётся через %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>Выберите папку с изображениями пальцев</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>Сканирование завершено. Нажмите &lt;b&gt;Анализировать&lt;/b&gt;, чтобы отправить.</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>Подождите %n секунду...</numerusform>
            <numerusform>Подождите %n секунды...</numerusform>
            <numerusform>Подождите %n секунд...</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>Не удалось отправить запись на сервер. Она сохранена на этом компьютере, и её можно будет отправить позже со страницы &lt;b&gt;Отправить&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>Ошибка расчёта данных. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>Вентилятор (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>Поместите &lt;b&gt;%1&lt;/b&gt; на линзу устройства и нажмите пробел или кнопку &lt;b&gt;Сканировать&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>Остановить сканирование?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>Пока ничего не записано. Остановить сканирование без результата?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>Метка</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>Введите метку</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>Сменить текущий палец и пересчитать?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>Удалить изображение пальца?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>Калибровка завершена.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>Устройство сброшено.</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>Калибровка не нужна</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>Отменить серию? Снятые изображения будут удалены.</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>Сохранённое изображение одного из снимков не удалось измерить, поэтому его точка отсутствует в серии.</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>Чтобы нажать кнопку &lt;b&gt;Анализировать&lt;/b&gt;, нужно ещё изображений: %1</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>Новое сканирование</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>Офлайн-режим</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. Введите имя человека или название окружения:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>Введите имя, дату рождения и пол существующего пользователя точно так, как они указаны в вашей учётной записи. Если в полях «Работать офлайн» введены данные нового пользователя, при следующем входе автоматически будет создан новый профиль.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>Начните вводить текст...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. Выберите тип сканирования:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>Стресс-сканирование</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>Сканирование одного пальца</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>Окружение</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>Импорт старых сканирований</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>Введите название сканирования или места:</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>Дополнительная информация</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>Сканирование сохранено. Чтобы увидеть результаты, войдите в программу и нажмите &lt;b&gt;Отправить&lt;/b&gt;.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>Остановите сканирование.</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>Изображения сохранены в папке %1.</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>Пальцы</translation>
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
        <translation>Сохранить как изображение</translation>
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
        <translation>Сохранить все изображения</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>Изображение %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>(статистика)</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>Выберите папку для сохранения изображений</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>Брюшная зона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>Надпочечники</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>Аппендикс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>Слепая кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>Клык</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>Клык (левый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>Клык (правый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>Клык (правый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>Сердечно-сосудистая система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>Церебральная зона (кора)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>Церебральная зона (сосуды)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>Копчик</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>Копчик, зона малого таза</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>Копчик, зона малого таза, предстательная железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>Ободочная кишка — восходящая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>Ободочная кишка — нисходящая</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>Ободочная кишка — сигмовидная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>Ободочная кишка — поперечная</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>Коронарные сосуды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>Пищеварительная система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>Двенадцатиперстная кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>Уши, нос, верхнечелюстная пазуха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>Эндокринная система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>Эпифиз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>Глаза</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>Первый резец (левый верхний центральный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>Второй резец (левый верхний боковой)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>Первый резец (правый верхний центральный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>Первый моляр (левый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>Первый моляр (левый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>Первый моляр (правый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>Первый моляр (правый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>Первый премоляр (левый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>Первый премоляр (левый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>Первый премоляр (правый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>Первый премоляр (правый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>Желчный пузырь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>Голова</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>Сердце</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>Гипоталамус</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>Подвздошная кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>Иммунная система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>Резец (левый нижний центральный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>Резец (левый нижний боковой)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>Резец (правый нижний центральный)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>Челюсть, зубы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>Тощая кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Капха</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>Почки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>Левый глаз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>Левая почка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>Печень</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>Молочные железы (у женщин), дыхательная система</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>Молочные железы, дыхательная система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>Опорно-двигательная система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>Нервная система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>Поджелудочная железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>Поджелудочная железа, селезёнка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Питта</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>Гипофиз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>Предстательная железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>Предстательная железа (у мужчин)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>Прямая кишка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>Дыхательная система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>Дыхательная система (слева)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>Дыхательная система (справа)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>Правый глаз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>Правая почка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>Крестец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>Крестец, предстательная железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>Второй резец (правый нижний боковой)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>Второй резец (правый верхний боковой)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>Второй моляр (левый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>Второй моляр (левый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>Второй моляр (правый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>Второй моляр (правый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>Второй премоляр (левый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>Второй премоляр (левый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>Второй премоляр (правый нижний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>Второй премоляр (правый верхний)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>Позвоночник — шейный отдел</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>Позвоночник — поясничный отдел</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>Позвоночник — грудной отдел</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>Селезёнка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>Селезёнка, поджелудочная железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>Третий моляр (зуб мудрости)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>Грудная зона</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>Грудная зона (слева)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>Грудная зона (справа)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>Горло, гортань, трахея</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>Щитовидная железа</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>Мочеполовая система</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>Мочеполовая система (слева)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>Мочеполовая система (справа)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Вата</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>Ян мочевого пузыря</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>Ян желчного пузыря</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>Ян толстой кишки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>Ян тонкой кишки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>Ян желудка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>Ян тройного обогревателя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>Инь сердца</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>Инь почек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>Инь печени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>Инь лёгких</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>Инь перикарда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>Инь селезёнки</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>Инь сердца</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>Фаза: Огонь&lt;br /&gt;Контроль:&lt;br /&gt;- сердечно-сосудистая система&lt;br /&gt;- кора головного мозга&lt;br /&gt;- гипоталамус и гипофиз&lt;br /&gt;- вегетативные органы&lt;br /&gt;- потоотделение и обоняние&lt;br /&gt;- максимальная активность 11-13 ч, минимальная активность 23-1 ч&lt;br /&gt;&lt;!-- sep --&gt;Меридиан сердца управляет кровью и сосудами и является вместилищем разума: он управляет сознанием, памятью, мышлением и сном и проявляется в цвете лица и в языке.&lt;br /&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; сердцебиение, боль в груди, одышка, холодные руки, ночная потливость, беспокойный сон, сухость в горле.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; тревожность, возбудимость, недостаток радости, беспокойство, трудности в выражении любви и в установлении связи с другими.&lt;br /&gt;В сбалансированном состоянии человек спокоен и радостен, ясно мыслит, хорошо спит и открыт тёплым отношениям с другими.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>Инь лёгких</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>Фаза: Металл&lt;br /&gt;Контроль:&lt;br /&gt;- циркуляция жидкостей и энергии&lt;br /&gt;- выведение токсинов и слизи через лёгкие и кожу&lt;br /&gt;- состояние кожи и волос&lt;br /&gt;- часть парасимпатической нервной системы&lt;br /&gt;- максимальная активность 3-5 ч, минимальная активность 15-17 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; кашель, частые простуды, одышка, сухая или раздражённая кожа, слабый голос, потливость при малейшем усилии.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; грусть, затаённое горе, чувство пустоты, трудность в том, чтобы отпустить прошлое.&lt;br /&gt;В сбалансированном состоянии дыхание свободное и глубокое, кожа чистая, а человек спокойно принимает перемены и потери.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>Инь печени</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>Фаза: Дерево&lt;br /&gt;Контроль:&lt;br /&gt;- обмен веществ и регенерация&lt;br /&gt;- энергетический баланс организма&lt;br /&gt;- кровоток и депонирование крови&lt;br /&gt;- сухожилия и связки&lt;br /&gt;- часть глаз и подкорковых структур мозга&lt;br /&gt;- максимальная активность 1-3 ч, минимальная активность 13-15 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; головные боли, напряжение мышц и сухожилий, усталость или сухость глаз, жалобы на пищеварение, нерегулярный цикл, ночные пробуждения.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; раздражительность, гнев, нетерпение, фрустрация, внезапные перепады настроения.&lt;br /&gt;В сбалансированном состоянии человек гибок, легко планирует и принимает решения и терпеливо преодолевает препятствия.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>Инь селезёнки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>Фаза: Земля&lt;br /&gt;Контроль:&lt;br /&gt;- переваривание и усвоение пищи&lt;br /&gt;- распределение энергии пищи&lt;br /&gt;- транспорт жидкостей&lt;br /&gt;- кровь и мышцы&lt;br /&gt;- анаболические гормоны&lt;br /&gt;- максимальная активность 9-11 ч, минимальная активность 21-23 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; вздутие живота, плохой аппетит или тяга к сладкому, жидкий стул, тяжесть в конечностях, усталость после еды, отёки.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; беспокойство, тягостные раздумья, чрезмерные размышления, склонность заботиться о других и забывать о себе.&lt;br /&gt;В сбалансированном состоянии пищеварение хорошее, мышцы упругие, а человек мыслит практично и чувствует себя уравновешенным.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>Инь почек</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>Фаза: Вода&lt;br /&gt;Контроль:&lt;br /&gt;- мочеполовые функции&lt;br /&gt;- кости и нервная ткань&lt;br /&gt;- репродукция&lt;br /&gt;- левый меридиан больше связан с водным балансом, правый — с гормональными функциями&lt;br /&gt;- максимальная активность 17-19 ч, минимальная активность 5-7 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; боли в пояснице и коленях, частое мочеиспускание, холодные стопы, звон в ушах, быстрая утомляемость, ломкость костей.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; страх, неуверенность, недостаток силы воли, чувство истощения.&lt;br /&gt;В сбалансированном состоянии человек вынослив и волевой, чувствует себя защищённым и сохраняет хороший запас энергии.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>Инь перикарда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>Фаза: Огонь&lt;br /&gt;Контроль:&lt;br /&gt;- регуляция сердечно-сосудистой системы&lt;br /&gt;- анаболические процессы&lt;br /&gt;- состояние сосудов&lt;br /&gt;- максимальная активность 19-21 ч, минимальная активность 7-9 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; давление в груди, нерегулярное сердцебиение, колебания артериального давления, горячие ладони, плохое кровообращение.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; ранимость, замкнутость по отношению к другим, трудности с доверием, чрезмерные эмоциональные реакции.&lt;br /&gt;В сбалансированном состоянии человек защищает сердце, не закрывая его, и сохраняет здоровые границы в отношениях.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>Ян тонкой кишки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>Фаза: Огонь&lt;br /&gt;Контроль:&lt;br /&gt;- пищеварение в двенадцатиперстной и тонкой кишке&lt;br /&gt;- всасывание воды&lt;br /&gt;- часть симпатической нервной системы&lt;br /&gt;- максимальная активность 13-15 ч, минимальная активность 1-3 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; боли в животе, плохое усвоение пищи, напряжение в шее и плечах, жалобы на слух.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; спутанность, трудность в отделении важного от неважного, нерешительность.&lt;br /&gt;В сбалансированном состоянии человек ясно судит, хорошо упорядочивает впечатления и берёт из пищи и опыта полезное.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>Ян толстой кишки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>Фаза: Металл&lt;br /&gt;Контроль:&lt;br /&gt;- выведение отходов и слизи&lt;br /&gt;- участие в работе мочеполовой системы&lt;br /&gt;- максимальная активность 5-7 ч, минимальная активность 17-19 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; запор или диарея, вздутие живота, кожные высыпания, зубная боль, боли в плечах и руках.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; привязанность к вещам, людям и старым привычкам, ригидность, критическое отношение.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>Ян желчного пузыря</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>Фаза: Дерево&lt;br /&gt;Контроль:&lt;br /&gt;- функции желчного пузыря&lt;br /&gt;- часть подкорковых структур мозга&lt;br /&gt;- максимальная активность 23-1 ч, минимальная активность 11-13 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; головные боли в висках, горечь во рту, плохое переваривание жиров, скованность в бёдрах и боках.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; нерешительность, обида, недостаток смелости действовать.&lt;br /&gt;В сбалансированном состоянии человек быстро принимает решения и действует смело и здраво.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>Ян желудка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>Фаза: Земля&lt;br /&gt;Контроль:&lt;br /&gt;- функции желудка&lt;br /&gt;- обмен веществ соединительной ткани&lt;br /&gt;- максимальная активность 7-9 ч, минимальная активность 19-21 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; изжога, тошнота, отрыжка, чрезмерный или плохой аппетит, боль в верхней части живота.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; беспокойство, нервозность, неудовлетворённость, потребность в утешении едой.&lt;br /&gt;В сбалансированном состоянии пищеварение регулярное, а человек чувствует себя сытым и довольным.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>Ян тройного обогревателя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>Фаза: Огонь&lt;br /&gt;Контроль:&lt;br /&gt;- получение и распределение энергии&lt;br /&gt;- катаболические процессы&lt;br /&gt;- гормональная система&lt;br /&gt;- максимальная активность 21-23 ч, минимальная активность 9-11 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; нарушение терморегуляции, отёки, гормональные колебания, слабый иммунитет, жалобы на уши.&lt;br /&gt;В сбалансированном состоянии верхняя, средняя и нижняя части тела работают согласованно, а тепло и жидкости распределяются равномерно.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>Ян мочевого пузыря</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>Фаза: Вода&lt;br /&gt;Контроль:&lt;br /&gt;- совместная работа с почками&lt;br /&gt;- максимальная активность с 15 до 17 ч&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Физические нарушения:&lt;/b&gt; частое или болезненное мочеиспускание, боли в спине вдоль позвоночника, скованность шеи, головные боли в затылке.&lt;br /&gt;&lt;b&gt;Эмоциональные нарушения:&lt;/b&gt; беспокойство, ревность, затаённые старые обиды, страх перед будущим.&lt;br /&gt;В сбалансированном состоянии человек спокоен, адаптируется к переменам и сохраняет ровный поток энергии в течение дня.</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>Общие</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>Формат</translation>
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
        <translation>Размер страницы</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>Левое</translation>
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
        <translation> мм</translation>
    </message>
    <message>
        <location line="-580"/>
        <location line="+140"/>
        <source>Top</source>
        <translation>Верхнее</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>Правое</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>Нижнее</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>Номера страниц</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>Показывать номера страниц</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>Положение по вертикали</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>Положение по горизонтали</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>Колонтитулы</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>Нижний колонтитул</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 мм (%3x%4 дюйма)</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 дюйма</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>Выберите изображение</translation>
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
        <translation>Пальцы</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>(параметры)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>(анализ энергетического сканирования)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>(пальцы)</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>Зубы</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>Эннеаграмма</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>Отметьте хотя бы один пункт</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>Доши</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>Инь-Ян</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>Органы и системы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>Пальцы и секторы</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>Рекомендуемые продукты</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>Список пуст</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>Программа обновления</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя файла&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Имя&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;Пол&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;Дата рождения&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;Создано&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;Изменено&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Общие&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;Сведения о пользователе&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;Добавить заметку&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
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
        <translation>Недостаточно свободного места на диске</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>Для %1 требуется дополнительное свободное место. Освободите место на диске, удалив старые или ненужные файлы.

Свободно %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Файлы Excel (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>Не удалось записать таблицу в выбранный файл.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Не удалось запустить веб-браузер. Адрес:</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="-53"/>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bytes</source>
        <translation>байт</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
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
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>Отключена</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Переплёт по длинной стороне</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Переплёт по короткой стороне</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Двусторонняя печать</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>Другие...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>Устройство подключено</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>Подключение к узлу</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>Удалённое подключение установлено</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>Удалённое подключение закрыто</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>Ошибка подключения: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>Чтение байтов... %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>Запись байтов... %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>Установка параметров обработки изображения...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>Параметры обработки изображения отклонены</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>Ретранслятор настройки недоступен. Программа продолжает попытки, всё реже и реже.</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_ru.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_ru.html</translation>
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
        <translation>Ширина изображения</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>Высота изображения</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>Изменить размер изображения</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>Л</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R</source>
        <comment>Side</comment>
        <translation>П</translation>
    </message>
</context>
<context>
    <name>RPCWorker</name>
    <message>
        <location filename="../../cloud/rpcworker.cpp" line="+70"/>
        <source>The service is busy, try again in a moment.</source>
        <translation>Сервис занят, повторите попытку чуть позже.</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>Каждую секунду</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>Каждые 2 секунды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>Каждые 3 секунды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>Каждые 4 секунды</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>Каждые 5 секунд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>Каждые 10 секунд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>Каждые 20 секунд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>Каждые 30 секунд</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>Каждые 60 секунд</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>Не удалось создать сканирование на сервере, обратитесь к администратору.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>Ошибка подключения к серверу.
Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>Не удалось сохранить снимок пальца на этом компьютере. Освободите место на диске и отсканируйте палец ещё раз.</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>Не удалось записать видео этого сканирования, поэтому оно не сохранено.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>Выбрать из списка:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>Тип устройства</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>Выбранное устройство:
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>Выберите подходящее устройство</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>Введите имя папки</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>Выберите допустимую папку</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>Крупные значки панели инструментов</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>Чакры</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>Нервные центры</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>Цветной вид</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>Простой вид</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>Параметры графиков</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>Деления шкалы</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>Точность</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>Показывать секунды</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>Показывать точки</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>Основные вкладки</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>Вкладки сравнения</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>Цвет меток</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>Цвет выделения</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>Поделиться изображением</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>Введите адрес электронной почты</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>Введите адрес электронной почты получателя.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>Недопустимый адрес электронной почты.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>Ошибка при отправке.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>Сообщение отправлено.</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Диалог</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>Мини-редактор</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>Выбрать шрифт</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>Образ жизни</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>Список пуст</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>Верхние</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Нижние</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>Период:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>Стресс</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>Биоритмы</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>Физический цикл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>Эмоциональный цикл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>Интеллектуальный цикл</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>Настройка устройства</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>Не выгружено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>Выгружено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>Отправка...</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>Офлайн-сканирования</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>Ошибка подключения к серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>Ошибка сохранения файла %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>Удалить сканирование?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>Ошибка загрузки файла %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>Неверный логин или пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>Неверный пароль, попробуйте ещё раз.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>Данные сканирования неверны, расчёт невозможен.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>Доступ запрещён.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>Не удалось сохранить изображения из %1 на этом компьютере. Освободите место на диске и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>Анализ энергетического сканирования</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>Позвонки</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>Полное сканирование</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>Стресс-тест</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>Один палец</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>Окружение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>В целом</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>Экспортировать кадры</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>Подождите, идёт экспорт кадров</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>Выберите папку для сохранения видео</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>Не удалось сохранить эти видео в %1:
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>Ошибка экспорта кадров для файла «%1»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>Удалить файл?</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>Всего файлов: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Свободно: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>Файлы %1 (*.vdf);;Все файлы (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>Просмотр пальца</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>Сохранить как изображение</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>Показать исходное изображение</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>Энергетическая палитра</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>Контрастная палитра</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>Показать секторы</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>Показать контуры</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>Размеры эллипса</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>Радиус внутреннего круга</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>Площадь (К)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>Энергия (К), ×10&lt;sup&gt;-2&lt;/sup&gt; Дж</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>Средняя интенсивность свечения</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>Внутренний шум</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>Внутренний шум, %</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>Длина внутреннего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>Радиус внутреннего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>Длина внешнего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>Радиус внешнего контура</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>Коэффициент энтропии</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>Коэффициент формы</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>Параметры спектра</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>Максимальная интенсивность</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>Минимальная интенсивность:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>Средняя интенсивность:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>Пиковая интенсивность:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>Ширина спектра:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>Положение гистограммы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>Интенсивность:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>Число пикселей:</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>ID чипа</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>Энергия разряда</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>Уровень мощности</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>Опережение</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>Основное</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>Изолиния</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>Все секторы</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>Всё изображение</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>Сохранить изображение пальца</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>Файлы PNG (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;Площадь&lt;/b&gt; — количество квантов света, испускаемых объектом, в компьютерных единицах — пикселях.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;Площадь (К)&lt;/b&gt; — отношение площади свечения тессаграммы к площади свечения калибровочного цилиндра (для сектора или всего изображения).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;Нормированная площадь &lt;/b&gt;— отношение площади тессаграммы к площади внутреннего овала.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;Интенсивность&lt;/b&gt; — усреднённая энергия светового излучения в компьютерных единицах.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;Внутренний шум&lt;/b&gt; — количество света во внутреннем контуре тессаграммы; характеристика активности организма.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;Энергия&lt;/b&gt; — энергия света в 10&lt;sup&gt;-2&lt;/sup&gt; Дж.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;Энергия (К)&lt;/b&gt; — энергия, скорректированная на угловой размер секторов.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;КЭ (коэффициент энтропии)&lt;/b&gt; — отношение внешнего контура тессаграммы к внутреннему контуру.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;КФ (коэффициент формы)&lt;/b&gt; рассчитывается по формуле: КФ = aL&lt;sup&gt;2&lt;/sup&gt;/S, где L — длина внешнего контура тессаграммы, а S — площадь тессаграммы.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>Нормы рассчитанных параметров для сектора или всего изображения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>Энергия (К)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>Очень низкое</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>Оптимальное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>Повышенное</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>Просмотр журналов</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>Введите текст для поиска...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>Искать вперёд</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>Искать назад</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>Целые слова</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <location filename="../../pictures/yinyangwidget_p.cpp" line="+95"/>
        <source>Yang</source>
        <translation>Ян</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>Инь</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>Добавить человека</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>Пол</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>Изменить данные человека</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>Введите имя</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>Метки</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>Удалить метку?</translation>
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
        <translation>Дж</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>Энергия</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>Изменить метку</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>Введите название</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Проверьте вертикальное положение синей линии на следующих пальцах: %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>Часть свечения пальца обрезана! Сдвиньте ближе к центру кадра следующие пальцы: %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>левой и правой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>левой</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>правой</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>Убедитесь, что оба пальца расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>Убедитесь, что %1 и %2 прижаты с одинаковой силой и расположены правильно: размеры изображений слишком различаются.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверьте силу прижатия и правильность положения пальцев левой и правой руки на электроде. Размер вписанного эллипса большого пальца не должен быть меньше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверьте силу прижатия и правильность положения пальцев левой руки на электроде. Размер вписанного эллипса большого пальца не должен быть меньше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>Проверьте силу прижатия и правильность положения пальцев правой руки на электроде. Размер вписанного эллипса большого пальца не должен быть меньше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверьте силу прижатия и правильность положения указательного, среднего и безымянного пальцев левой и правой руки на электроде. Размеры вписанных эллипсов должны быть почти одинаковыми.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверьте силу прижатия и правильность положения указательного, среднего и безымянного пальцев левой руки на электроде. Размеры вписанных эллипсов должны быть почти одинаковыми.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>Проверьте силу прижатия и правильность положения указательного, среднего и безымянного пальцев правой руки на электроде. Размеры вписанных эллипсов должны быть почти одинаковыми.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверьте силу прижатия и правильность положения пальцев левой и правой руки на электроде. Размер вписанного эллипса мизинца не должен быть больше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверьте силу прижатия и правильность положения пальцев левой руки на электроде. Размер вписанного эллипса мизинца не должен быть больше, чем у остальных пальцев.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>Проверьте силу прижатия и правильность положения пальцев правой руки на электроде. Размер вписанного эллипса мизинца не должен быть больше, чем у остальных пальцев.</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Перейти к:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Типы файлов:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительский каталог</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробный вид</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показать ск&amp;рытые файлы</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Недавние документы</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
</TS>
