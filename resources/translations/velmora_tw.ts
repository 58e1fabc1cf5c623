<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> 小時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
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
        <translation>壓力</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>左側能量優勢</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>右側能量優勢</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>復原力</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>能量（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>能量（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>形狀係數（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>形狀係數（右）</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>左側失衡器官數</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>右側失衡器官數</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感／副交感神經平衡</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>偏高</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>極高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過高</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>升高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>高</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>中等</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>平均</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Energy reserve</comment>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy reserve</comment>
        <translation>高</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>偏低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最佳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>升高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>AppConfig</name>
    <message>
        <location filename="../../app/appconfig.cpp" line="+1"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>無法從 %1 讀取設定。程式將以預設設定繼續執行，並保持該檔案不變。現在所做的變更不會被保留。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>無法將設定儲存到 %1。現在所做的變更將在程式結束時遺失。</translation>
    </message>
</context>
<context>
    <name>AppEngine</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+348"/>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>AuraDetailsWidget</name>
    <message>
        <location filename="../../display/aurawidget.cpp" line="+318"/>
        <source>Energy View Details</source>
        <translation>能量圖詳細資料</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1,%2</source>
        <translation>%1,%2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>將滑鼠移到各能量圖影像上，即可選擇要檢視的器官或系統。</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1（區段：%2）</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>右側</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>能量</translation>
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
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>檢視平衡圖</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>之前 - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>之後 - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>將滑鼠移到各脈輪上即可檢視說明</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>（脈輪）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>比較左、前、右能量場</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>所有系統</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>生理節律</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>顯示自</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Day</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>CalcScriptWindow</name>
    <message>
        <location filename="../../scripting/calcscriptwindow.ui" line="+14"/>
        <source>Script editor</source>
        <translation>指令碼編輯器</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>原始碼</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>輸入以搜尋參數……</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>全部執行</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>插入</translation>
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
        <translation>文件已修改。
是否要儲存變更？</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>開啟指令碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>指令碼 (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>無法開啟「%1」</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>無法寫入檔案「%1」</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>儲存指令碼</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>指令碼執行 %n 秒後已停止。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行發生未攔截的例外：%2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的結果&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>影像</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>計算資料時發生錯誤，請再試一次。</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>校正失敗。請檢查校正線的連接後再試一次。若問題持續發生，請聯絡當地代理商。</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>鈦圓柱的位置錯誤。</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>無法校正裝置。</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>裝置模擬器不需要校正：它沒有可調整的功率。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>擷取設定</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>橢圓位置</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>顯示區段</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>重設橢圓位置</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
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
        <translation>對比色盤</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>影像大小</translation>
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
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>標準化面積</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>分析區域半徑</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>取得影像</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>錄製影片</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>卡片清單</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>輸入以搜尋……</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>新增卡片</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>依標籤篩選</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>貼上掃描</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>無標籤</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>空白標籤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>編輯標籤...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>刪除使用者 &lt;b&gt;%1&lt;/b&gt;？</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>M</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>ChakraInfo</name>
    <message>
        <location filename="../../interpretation/chakrainfo.cpp" line="+33"/>
        <source>Number of chakra</source>
        <translation>脈輪編號</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>脈輪名稱</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>中心名稱</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>在身體層面的投射</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>關鍵詞</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+50"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>主導的感受</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>心理層面</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>生理層面</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>功能表現</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>調理脈輪的效果</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>替代顏色</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>Muladhara（海底輪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>神經中樞 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>大地的能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>脊椎末端，位於肛門與生殖器之間的會陰部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>生命力、力量、耐力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>嗅覺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>安全、謹慎、耐心、警覺、自私、自我防衛、鬥爭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>腎上腺、骨骼、脊柱、脊髓、腎臟、直腸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>生殖系統、骨盆區、性器官、性能力及體液功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>運動功能、耐力、體能、對寒冷與疲勞的抵抗力、身體對自身重量的感知</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>免疫力增強、樂觀、穩定感與腳踏實地的感覺</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>Svadhisthana（臍輪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>神經中樞 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>生命的能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>肚臍下方 4-6 公分，恥骨高度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物質創造力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>味覺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>熱情、自我評價、恐懼、權威、攻擊性、輕蔑、自我中心、節儉</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>消化器官、腸道、泌尿生殖系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>腎上腺、骨骼、牙齒、指甲，亦主導血液、腎臟與膀胱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>消化與吸收、水鹽平衡、生殖功能、感官知覺</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>消化改善、活力充沛、享受生活、情緒平衡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>Manipura（太陽神經叢輪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>神經中樞 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>道德</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>肚臍上方 5-7 公分，太陽神經叢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>意志、毅力、力量、決心</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>視覺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>自我表達、自我肯定、勇氣、情緒化、熱忱、狡詐、恐懼</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>胃、胰臟、排泄腺、肝臟、太陽神經叢</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>胰臟、肝臟、消化系統、脾臟、膽囊及下背部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>新陳代謝、消化、體溫調節、身體活動與工作能力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>自信、目標明確、情緒平穩、代謝穩定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>Anahata（心輪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>神經中樞 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>風</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>愛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>胸腔中心</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、仁慈、慈悲、和諧</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>觸覺器官</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>義務、責任、同理心、愛鄰人、猶豫不決</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>心血管系統、血液循環、肺、甲狀腺、乳腺</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>血液循環、心律、呼吸深度、血壓調節</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>平靜、對他人敞開心胸、心律和諧、呼吸順暢</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>Vishuddha（喉輪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>神經中樞 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>乙太</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>創造力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>頸部底端，胸腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造力、和諧、沉著、自我實現</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>聽覺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>情感、靈感、創作、社交能力、情感與精神活動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>脊髓、喉嚨、頸部、食道、心臟、肺</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>甲狀腺、頸部、喉嚨、聲音、呼吸道、上肺部、情緒與精力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>呼吸、吞嚥、言語與聲音、甲狀腺激素</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>言語清晰自信、易於自我表達、代謝較穩定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>Ajna（眉心輪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>神經中樞 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>mind, intuition</source>
        <translation>心智、直覺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>大腦中心，松果體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>智慧、意志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>直覺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>理性、意志、智力、邏輯、同理心、靈感、方向感、分析、想像力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>大腦、腦下垂體、下視丘、頭部、神經系統</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>腦下垂體與松果體、內分泌系統、左腦半球、鼻、眼、鼻竇、神經系統</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>專注力、記憶力、睡眠節律、感官協調</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>思路清晰、記憶力更好、睡眠安穩、直覺更強</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>Sahasrara（頂輪）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>神經中樞 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>頭頂，顱頂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意識、合一</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>集體心智</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>靈性、智慧、開悟、自我實現、無私、正直</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>大腦、松果體、皮膚、生殖、荷爾蒙平衡</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>下視丘、大腦、右腦半球、腦下垂體、中樞神經系統、潛意識運作</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>神經與荷爾蒙系統的調節、睡眠與清醒的節律、整體活力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>內心平靜、使命感、荷爾蒙平衡、更深層的休息</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - 生存、安全與身體活力。極度內向：焦慮、不信任、害怕改變、封閉自我。極度外向：貪婪、攻擊性、固執、追求占有與支配。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - 享樂、性與生活樂趣。極度內向：罪惡感、壓抑的慾望、情感冷漠。極度外向：依賴享樂、嫉妒、操控他人。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - 意志、力量與自尊。極度內向：自我懷疑、猶豫不決、害怕失敗。極度外向：控制慾、憤怒、不擇手段的野心。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - 愛、慈悲與人際關係。極度內向：孤獨、怨恨、害怕親近。極度外向：自我犧牲、占有式的愛、依賴他人認可。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - 溝通、自我表達與創造力。極度內向：害羞、難以表達意見、情感未能抒發。極度外向：多話、傲慢、無法傾聽。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - 智力、直覺與洞察力。極度內向：思緒混亂、白日夢、逃避現實。極度外向：教條主義、冷漠的理性、無法容忍不同觀點。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - 靈性、生命意義與萬物合一。極度內向：冷漠、空虛感、失去意義。極度外向：狂熱、脫離日常生活、自認為天選之人。</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>自律神經中樞</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>主導的器官與系統：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>脈輪的心身醫學解讀</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>脈輪圖顯示身體的能量中心。中心的大小代表其所屬區段的能量水平；其平衡則是左側與右側區段能量的差值。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>脈輪區段依循印度阿育吠陀醫學的傳統，與手指影像的區段不同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>圖表中灰色或綠色帶為最佳值，黃色帶為需要留意的數值，紅色帶為遠離最佳值的數值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>畫面左側代表社交生活與外向性，右側代表私人生活與內向性。</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>儲存音樂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>無法將音樂寫入 %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>無法建立音樂，因為無法讀取音訊樣本 %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>無法建立音樂，因為音軌太長。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>無法建立音樂。</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>不對稱</translation>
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
        <translation>對齊</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>平均能量</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>神經中樞資訊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>脈輪資訊</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>外向</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>社交生活</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>面向他人</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>內向</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>內心情感</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>面向自我</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>形狀</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>比較</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>從比較中移除？</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="-844"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>圖表</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>雲圖</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;極低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;極高&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力特性</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>圖形</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>神經動力</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>彩色檢視</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>左側能量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>右側能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>脈輪對齊</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mid</source>
        <translation>中間</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>神經中樞對齊</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>載入中……（%1/%2）</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>整張影像</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>%1比較 - 曲線圖</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>%1比較 - 圖表</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>%1比較 - 雲圖</translation>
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
        <translation>%1比較</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>%1比較統計</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>能量場比較</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>比較圖</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>%1平衡</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>比較左、前、右能量場</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>參數比較</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>正在建立報告……</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>預覽列印</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+194"/>
        <location line="+44"/>
        <location line="+23"/>
        <location line="+71"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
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
        <translation>姓名</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Vertebrae</source>
        <translation>脊椎</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+93"/>
        <location line="+41"/>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>陽</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>手指與區段</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>區段</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>M</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>DateComboWidget</name>
    <message>
        <location filename="../../cards/datecombowidget.cpp" line="+38"/>
        <source>DD</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YYYY</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>DatefilterPopup</name>
    <message>
        <location filename="../../cards/datefilterpopup.ui" line="+9"/>
        <source>Date filter</source>
        <translation>日期篩選</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>未濾波影像</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>顯示影像中心</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>影像中心 (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>影像大小</translation>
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
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>標準化面積</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上區段能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下區段能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左區段能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右區段能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>上／下差異，%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>左／右差異，%</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>顯示濾波後光譜</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>等值線</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>品管檢查</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="-279"/>
        <location line="+285"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="-241"/>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>內橢圓</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>充電控制</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>提交至資料庫</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>連線中…… 請稍候。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>雜訊濾波</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>等級</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>取得影像</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>讀取參數</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>連續掃描</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>影像數量</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>裝置參數</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>進行中……</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>請取出金屬圓柱插件，讓玻璃電極周圍通風，再將金屬圓柱插件裝回。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一個週期將於 %n 秒後開始</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>通過</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>內半徑錯誤：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>影像上下部分的能量平衡錯誤 %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>影像左右部分的能量平衡錯誤 %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>已設定新值：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>參數不存在</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>資料庫中已存在</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>未知的裝置類型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>品管檢查通過。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>請停止品管檢查。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>正在載入裝置資訊……</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>載入資料時發生錯誤</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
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
        <translation>未知</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>啟用日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>最後擷取日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>最後校正日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>掃描總次數</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>擷取總次數</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>套用變更</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>裝置未確認參數。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>預設組合</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>重設為預設值</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>已有同名的預設組合。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>刪除預設組合？</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>使用者自訂</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升結腸</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降結腸</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎、左側牙齒</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎、右側牙齒</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、攝護腺</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臟右側</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>薦骨、攝護腺</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙狀結腸</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 頸椎區</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰椎區</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸椎區</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲狀腺、喉嚨、喉、氣管</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>橫結腸</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>顯示標籤</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>顯示標題</translation>
    </message>
</context>
<context>
    <name>DiagramWidgetPrivate</name>
    <message>
        <location filename="../../pictures/diagramwidget_p.cpp" line="+354"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>右</translation>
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
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>相關元素</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>主導</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>相關器官</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡的特徵可能包括</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>阿育吠陀建議的平衡方式</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
</context>
<context>
    <name>DoshaInformation</name>
    <message>
        <location filename="../../interpretation/doshainformation.cpp" line="+23"/>
        <source>Vata</source>
        <translation>Vata（風型）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>風與乙太（空間）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>運動，包括呼吸、循環與神經衝動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>結腸、大腦、大腿、骨骼、腎臟、膀胱、胰臟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>焦慮、失眠、皮膚乾燥及消化問題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>溫熱滋養的食物、規律作息，以及有助於穩定與放鬆的練習</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>Pitta（火型）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>火與水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、代謝與能量產生</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臟、脾臟、膽囊、腎臟、心臟、胰臟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>易怒、發炎、胃酸過多及皮膚問題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>清涼舒緩的食物、正念，以及有助於平靜沉著的活動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>Kapha（水型）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>土與水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>身體的結構與潤滑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰臟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠、體重增加、鬱滯及呼吸問題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>溫熱清淡的食物、規律運動，以及有助於刺激與溫暖的活動</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>阿育吠陀是印度的傳統醫學，它描述了三種督夏：Vata、Pitta 與 Kapha，即由五大元素構成、主導身心運作的力量。每個人生來都有獨特的體質，也就是三種督夏的組合，通常以其中一種或兩種為主。只要督夏維持在此體質的比例，人就能保持健康；當其中一種過強或過弱時，平衡便會失去，而這種失衡被視為健康問題的成因之一。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>能量偏差</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>督夏資訊</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>開啟儲存檔案「%1」時發生問題：%2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>儲存檔案未開啟。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>寫入儲存檔案「%1」時發生問題：%2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>編輯文件</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>左右對齊</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Insert image</source>
        <translation>插入圖片</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>列印文件</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>無法將文件寫入 %1，未分享任何內容。</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文件已修改。
是否要儲存變更？</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>編輯手指影像</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>筆刷大小</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>編輯橢圓</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>重設橢圓</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>填滿顏色</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>編輯離線掃描</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>極低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <comment>Organs</comment>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Organs</comment>
        <translation>高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>極高</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>energy</source>
        <translation>能量</translation>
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
        <translation>顏色</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>對齊</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>HS 左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>HS 右</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Low</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>低</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Normal</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>High</source>
        <comment>Yin - Yang Meridian</comment>
        <translation>高</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>能量水平：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>生活型態結論與建議&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;由 Velmora 生活型態團隊依據我們營養與健康顧問的建議撰寫&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>您生活中的以下方面需要調整：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>您的生活型態非常理想！您是怎麼做到的？！請與他人分享您的秘訣。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>您的生活型態近乎理想，令人印象深刻！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>您的生活型態屬於正常，但仍有改善空間，您可以做得更好。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>您的生活型態屬於一般水準，但您可以做得更好！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>生活型態建議由 Velmora 生活型態團隊與合格的營養及健康顧問共同制定。如需個人計畫及進一步建議，請洽詢為您進行掃描的專業人員。</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>手指</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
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
        <translation>另存為圖片</translation>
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
        <translation>資訊</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>儲存所有圖片</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>檢視平衡圖</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>彩色檢視</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>陰陽平衡</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>左側</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>右側</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>經絡</translation>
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
&lt;td&gt;低&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;偏低&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;最佳&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;偏高&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;高&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>脊椎</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>檢視最佳面積圖</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>檢視最佳能量圖</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>顯示面積圖</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>器官能量</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>生理節律</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>產品</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>將滑鼠移到上方即可檢視說明</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>若要使用個人化音樂，您需要安裝 Sonquil（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>如何解讀？</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>能量儲備</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>載入中……</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>器官</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>經絡</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>按一下任一手指，即可在彈出視窗中檢視每根手指實際的區段分布。&lt;br&gt;&lt;br&gt;按一下彈出視窗左上角的色盤按鈕，即可以灰階模式檢視原始影像。&lt;br&gt;此模式使用 256 個灰階，因此在目視分析上比只有 10 個等級的彩色模式提供更多資訊。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>此分頁用於目視評估輝光，以找出異常的放射。&lt;br&gt;人體模型周圍的光並非氣場，而是手指影像各區段的投射。&lt;br&gt;其顏色為人工著色；實際的輝光為灰階，可在「手指」分頁以灰階模式檢視原始影像。&lt;br&gt;這些影像用於輝光的結構分析，並可與「Photra/Lumex 影像類型」手冊進行比對，該手冊可向當地的 Velmora 經銷商索取。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>「陰陽」程式是以傳統中醫（TCM）為基礎的 12 條經絡。&lt;br&gt;&lt;br&gt;在中醫理論中，六條經絡的穴位位於手部，六條位於足部，而 Velmora 的區段圖則依循手足針（Su-Jok）。此檢視將兩種體系連結起來，透過手足針的穴位分析中醫經絡。&lt;br&gt;&lt;br&gt;在手部只有一個區段的經絡不計算平衡。&lt;br&gt;&lt;br&gt;顯示的兩個數值為該經絡的能量（其各區段的平均能量）及其平衡（左右區段的差異，以 % 表示）。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;壓力指數&lt;/b&gt;以一組 Velmora 參數計算，反映生理壓力的程度。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>平靜 [0.0 &amp;gt; 2.0]：身體放鬆，處於休息狀態。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>最佳 [2.0 &amp;gt; 3.0]：正常的活動水平。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>偏高 [3.0 &amp;gt; 4.0]：身體正在應對較高的負荷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>高 [4.0 &amp;gt; 6.0]：負荷沉重，建議休息。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>極高 [6.0 &amp;gt; 8.0]：儲備正在耗盡。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>過高 [8.0 &amp;gt; 10.0]：身體耗竭，應降低負荷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt;是電磁場中的光子能量，反映身體的整體能量。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>低 [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>降低 [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>最佳 [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>升高 [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>高 [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>交感與副交感神經系統的&lt;b&gt;平衡&lt;/b&gt;，單位為 ×10⁻² 焦耳：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>最佳 [0 - 1.5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>中等 [1.5 - 2.3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>高 [&amp;gt; 2.3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;復原力&lt;/b&gt;：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>最佳 [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>低 [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>&lt;b&gt;能量儲備&lt;/b&gt;是將面積圖與能量圖相比較：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] 低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] 偏低</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] 平均</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] 正常</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] 高</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>每個器官與系統的數值是根據輝光的面積參數，即校正圓柱與手指輝光的比值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>左右圖之間的差異表示：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>對壓力的適應；</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>復原中，或疾病的初期；</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>意識層面的問題，右圖中的問題區段較多；</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>潛意識層面的問題，左圖中的問題區段較多。</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt;（積分面積）為圖表的平均值，顯示身體的適應水平：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>極低 [-2.0&amp;gt;-3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>耗竭；適應儲備已用盡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>低 [-0.6&amp;gt;-2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>適應力下降；疲勞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>正常 [-0.6&amp;gt;1.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>適應水平良好</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>高 [1.0&amp;lt;2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>緊張；身體處於較高的運作水平</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>極高 [2.0&amp;lt;3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>高度緊張；處於興奮狀態</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>每個器官與系統的數值是根據能量參數（面積 * 強度 * 校正係數）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>數值與「平衡」及「器官能量」分頁相同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>左右圖的比較方式與「面積圖」分頁相同：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>請記下最高與最低的器官：值得在其他分頁中進一步查看。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>在比較模式中比較掃描，可顯示變化最大的區段。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>「顯示面積圖」按鈕會將兩張圖重疊，使最大與最小或負值的差距更加明顯。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>以 % 表示的能量儲備屬實驗性質，尚無常模。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>在雙手都有區段的器官與系統清單。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>淡色欄位表示失衡低於 20%（正常）；醒目欄位表示雙手之間的失衡超過 20%。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>暫時性的失衡是正常的適應：只有在多次掃描中反覆出現的失衡才有意義，而超過 40% 的失衡即使只出現一次也須列入考量。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>實際數值請見「器官能量」分頁。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>請專注於最多 3 個最失衡的器官。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>器官與系統的完整清單，以及相對應的能量與平衡水平。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>數值與「平衡」分頁及「能量儲備」圖相同，並附有各系統的平均值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>此頁面亦可對納入計算的輝光區段進行目視分析。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>左方格顯示能量值，右方格顯示平衡值；實際數值依此順序列於名稱後的括號中。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>僅在單手有區段的消化器官不計算平衡。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>此圖表取決於出生日期，因為體力、情緒與智力這 3 種生理節律都是由此日期計算而來。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>卡片上若沒有生日，則不會顯示「生理節律」分頁。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>每個週期都有各自的長度；請在圖表上方選擇預測的月份。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>3 個週期同時處於低點的日子可能較為不順：此時應多加留意。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>口腔健康與身體其他部位的關聯，通常以牙齒與器官或經絡的對照圖來說明。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>每顆牙齒都透過經絡與神經系統與器官相連。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>此類對照圖並非診斷工具，但器官的感染或失衡可能會反映在其對應的牙齒上。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>每顆牙齒都在能量上與某個器官或系統相連。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>研究此對照圖有助於了解這些關係。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>根據中醫及部分現代整合醫學學科，脊椎、神經與穴位／經絡彼此相互關聯。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>穴位與脊椎（神經與節段理論）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>每個脊髓節段都為特定器官與組織提供神經支配。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>沿脊柱分布的穴位反映該節段器官的狀態。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>每節脊椎都與穴位及器官相連。此分頁將 Velmora 測得的器官能量與脊椎連結起來。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>能量常模與其他分頁相同。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>30 多年來對 Lumex 技術的研究與應用顯示，絕大多數人在器官與系統的能量狀態上都有類似的偏差，而這些偏差與其生活型態直接相關。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>分析生活的六個關鍵領域：飲食、睡眠作息、荷爾蒙（性）活動、環境、身體活動（丹田狀態）以及心理／意識狀態。每個領域都與器官、系統及整體參數相關聯。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>按一下某個領域即可檢視其說明。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>下表顯示生活各領域的常模：&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Velmora 中的九型人格</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>九型人格是一套人格類型學系統，將人的性格分為九種不同類型，每種類型都有其核心動機、恐懼、渴望與行為模式。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>此詞源自希臘文「ennea」（九）與「gramma」（圖形）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>九種類型構成三個智能中心：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>情感型：2、3、4；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>思考型：5、6、7；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>本能型：8、9、1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>分析著重於第 1 至第 7 型。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>儲存能量場</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>（能量場）</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>（面積圖）</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>（能量圖）</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>（%1平衡）</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>（生理節律）</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>（器官能量）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的資料夾</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>（器官平衡）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>無法寫入下列檔案：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>（產品）</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>正在建立報告……</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>音樂已儲存至 %1。</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>（結論）</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>儲存音樂</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>（音樂）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 檔案 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>依據此中心的對齊狀態建立音樂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>依據此脈輪的對齊狀態建立音樂</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>無法建立音樂：缺少音訊樣本 %1。</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>圖片已儲存到資料夾 %1。</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>完美型</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>助人型</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>成就型</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>自我型</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>理智型</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>活躍型</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>和平型</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;第 1 型：完美型&lt;/b&gt;&lt;br&gt;&lt;br&gt;此類型與穩定、踏實的能量相關：穩固的根基讓完美型擁有平靜，從而追求秩序、公平與改進。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;第 2 型：助人型&lt;/b&gt;&lt;br&gt;&lt;br&gt;此類型與心輪中心相關：其能量滋養了助人型對待他人的溫暖、關懷與慷慨。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;第 3 型：成就型&lt;/b&gt;&lt;br&gt;&lt;br&gt;此類型與個人力量中心相關：意志、目標，以及達成目標並獲得認可的動力。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;第 4 型：自我型&lt;/b&gt;&lt;br&gt;&lt;br&gt;此類型與自我表達中心相關：需要找到自己的聲音，並展現自己的感受與獨特性。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;第 5 型：理智型&lt;/b&gt;&lt;br&gt;&lt;br&gt;此類型與洞察中心相關：觀察、理解，以及探求能解釋世界如何運作的知識。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;第 6 型：活躍型&lt;/b&gt;&lt;br&gt;&lt;br&gt;此類型與享樂及創造的能量相關：好奇心、生活樂趣，以及嘗試新事物與新體驗的渴望。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;第 7 型：和平型&lt;/b&gt;&lt;br&gt;&lt;br&gt;此類型與合一及心靈平靜的中心相關：接納、和諧，以及調和人與觀點的渴望。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>在失衡狀態下，完美型會變得僵化，對自己與他人吹毛求疵，壓抑怒氣，擔心犯錯，難以放鬆。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>在失衡狀態下，助人型為了被需要而付出，忽略自己的需求，覺得不被重視，並可能變得占有慾強或過度干涉。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>在失衡狀態下，成就型為成功及在他人面前的形象而活，過度工作，與自己的感受脫節，並害怕失敗。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>在失衡狀態下，自我型沉溺於情緒與憂鬱，覺得不被理解，羨慕他人，執著於自己所欠缺的。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>在失衡狀態下，理智型會孤立自己，退回自己的思緒中，保留時間、精力與情感，並逃避行動。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>在失衡狀態下，活躍型會分散精力，從一種享樂奔向另一種，逃避痛苦與承諾，做事有始無終。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>在失衡狀態下，和平型會迴避一切衝突，放棄自己的願望，變得被動且固執，並拖延重要的事。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>在平衡狀態下，完美型有原則卻寬容，睿智而有耐心，以平靜的信念改善世界。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>在平衡狀態下，助人型無私地愛人，照顧他人的同時也照顧自己，並且不求回報地幫助他人。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>在平衡狀態下，成就型真誠而有效率，設定有價值的目標，並以身作則激勵他人。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>在平衡狀態下，自我型富有創造力且真誠，接納自己，並將感受轉化為有價值的事物。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>在平衡狀態下，理智型敏銳而清晰，樂於分享知識，並自信地參與生活。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>在平衡狀態下，活躍型快樂且懂得感恩，專注，並能從所做的事中獲得深刻的滿足。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>在平衡狀態下，和平型平靜而專注當下，能為自己發聲，並輕鬆地將人們凝聚在一起。</translation>
    </message>
</context>
<context>
    <name>EnvironmentCloudWidget</name>
    <message>
        <location filename="../../plot/environmentcloudwidget.cpp" line="+109"/>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>最近的掃描</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>掃描</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>傳送...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>傳送給使用者</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>依日期篩選</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>依類型篩選</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>剪下以貼到其他卡片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>貼上掃描</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>輸入以搜尋……</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>儲存變更</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>輸入文字……</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>刪除掃描？</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>無標籤</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>空白標籤</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>編輯標籤...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>請輸入要接收掃描的 %1 使用者的登入帳號。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>傳送掃描時發生錯誤。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation>登入帳號無效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation>掃描已傳送過。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>掃描已傳送。</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>無有效的掃描檔案</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>載入掃描檔案時發生錯誤。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>載入中……</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>能量掃描</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>來自使用者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>建立時間（時長）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>建立時間</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>已接收的掃描</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>單指掃描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>前後對照</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>冥想掃描</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>無法連線至伺服器，請檢查網際網路連線。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>傳回值無效。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>匯出選項</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>區段</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>整張影像</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>請至少選擇一個參數與區段</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>正在載入影像……</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>調整影像大小...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>複製影像到剪貼簿</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>選擇影像</translation>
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
        <translation>最新消息</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>全部已讀</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上頷竇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>顎、右側牙齒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲狀腺、喉嚨、喉、氣管</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>顎、左側牙齒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上頷竇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 頸椎區</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸椎區</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰椎區</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>薦骨、攝護腺</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆區、攝護腺</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>升結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>橫結腸</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸腔區、呼吸系統</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>降結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>乙狀結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>直腸、攝護腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>腹部區</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>心臟左側</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>心臟右側</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>整張影像</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>編輯影像</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>移除手指影像</translation>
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
        <translation>區段</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>內部面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>內部雜訊 (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>標準面積</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>外輪廓面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>雜訊等級</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>結束角度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>內部面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>內部雜訊 (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>標準面積</translation>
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
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>外輪廓面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>起始輪廓索引</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>結束輪廓索引</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>右手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>右手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>右手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>右手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>右手小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>左手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>左手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>左手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>左手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>左手小指</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>右手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>右手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>右手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>右手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>右手小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>左手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>左手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>左手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>左手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>左手小指</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>右手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>右手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>右手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>右手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>右手小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>左手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>左手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>左手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>左手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>左手小指</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>右手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>右手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>右手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>右手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>右手小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>左手拇指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>左手食指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>左手中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>左手無名指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>左手小指</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>關於 Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>能量場</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>面積圖</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>能量圖</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>生理節律</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>陰陽經絡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>器官與系統的功能狀態</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>報告選項</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>像素數</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
</context>
<context>
    <name>IsolinePlot</name>
    <message>
        <location filename="../../plot/isolineplot.cpp" line="+40"/>
        <source>Angle (degree)</source>
        <translation>角度（度）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>內輪廓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>外輪廓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>輝光寬度</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>傳回值無效</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>無法連線至伺服器，請檢查網際網路連線。</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>請稍候……</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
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
        <translation>顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>標籤 [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>按間隔新增標籤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>標籤間隔</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> 分鐘</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>後綴</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>圖例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>身體活動</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>營養</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="-268"/>
        <location line="+9"/>
        <location line="+264"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Psychology</source>
        <translation>心理</translation>
    </message>
    <message>
        <location line="-272"/>
        <location line="+277"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Regime of the day</source>
        <translation>每日作息</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>荷爾蒙活動</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>身體（丹田）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>睡眠作息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>荷爾蒙</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>身體活動領域反映下背部、骨盆區及下丹田的狀態，下丹田是身體汲取力量與耐力的中心。久坐、少走動及缺乏規律運動會削弱此區域以及流經此處的能量循環。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>營養領域反映飲食的品質、份量與時間。加工食品、匆忙進食或太晚吃晚餐、三餐不定時及暴飲暴食，都會加重消化器官的負擔，並奪走食物應提供的能量。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>環境領域反映周遭環境對身體的影響。室內空氣不流通、灰塵、日照不足，以及長期暴露於各種裝置與網路的電磁場，都是現代生活中常見的干擾。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>心理領域反映情緒負荷。工作與家庭的壓力、現代生活的步調以及資訊爆炸，使神經系統持續處於緊張狀態，幾乎沒有休息與復原的空間。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>每日作息領域反映睡眠與休息的品質。夜間的人工照明、睡前使用手機與電腦螢幕，以及不規律的日常作息，都會影響入睡與睡眠深度。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>荷爾蒙活動領域反映調節生長、代謝、情緒與生殖的荷爾蒙運作。壓力、飲食不均衡、睡眠不足及隨年齡產生的變化，都是其失調的常見原因。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;身體活動&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;運動是力量的泉源。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;日常活動&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;步行：&lt;/b&gt;每天以輕快的步伐走至少 30 分鐘。&lt;/li&gt;&lt;li&gt;&lt;b&gt;休息：&lt;/b&gt;每坐一小時就起身活動幾分鐘。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;運動&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;核心與骨盆：&lt;/b&gt;每週進行兩到三次下背部、腹部與髖部的運動。&lt;/li&gt;&lt;li&gt;&lt;b&gt;呼吸：&lt;/b&gt;緩慢的腹式呼吸，將注意力集中於下丹田。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;營養&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;吃什麼、何時吃，造就了我們。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;食物品質&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鮮食物：&lt;/b&gt;多選擇蔬菜、水果、全穀類，少吃加工食品。&lt;/li&gt;&lt;li&gt;&lt;b&gt;水分：&lt;/b&gt;白天要喝足夠的乾淨飲水。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;用餐節奏&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;規律：&lt;/b&gt;每天在固定時間用餐。&lt;/li&gt;&lt;li&gt;&lt;b&gt;晚間：&lt;/b&gt;睡前兩到三小時吃完最後一餐。&lt;/li&gt;&lt;li&gt;&lt;b&gt;平靜：&lt;/b&gt;細嚼慢嚥，用餐時不看螢幕。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;環境&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;我們周遭的空間塑造了我們內在的能量。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;空氣與光線&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;通風：&lt;/b&gt;每天讓房間通風數次。&lt;/li&gt;&lt;li&gt;&lt;b&gt;日光：&lt;/b&gt;每天到戶外活動，盡可能親近大自然。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;裝置&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;距離：&lt;/b&gt;讓手機與路由器遠離床鋪。&lt;/li&gt;&lt;li&gt;&lt;b&gt;暫停：&lt;/b&gt;不需要時請關閉裝置。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;心理&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;平靜是一種可以學習的能力。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;壓力&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;放鬆：&lt;/b&gt;每天練習冥想或呼吸練習。&lt;/li&gt;&lt;li&gt;&lt;b&gt;優先順序：&lt;/b&gt;規劃一天的行程，並保留休息時間。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;資訊&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;限制：&lt;/b&gt;設定瀏覽新聞與社群網路的時間。&lt;/li&gt;&lt;li&gt;&lt;b&gt;交流：&lt;/b&gt;多與支持您的人相處。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;每日作息&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;良好的睡眠是美好一天的基礎。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;晚間&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;螢幕：&lt;/b&gt;睡前一小時放下螢幕。&lt;/li&gt;&lt;li&gt;&lt;b&gt;光線：&lt;/b&gt;晚間調暗燈光，並在黑暗中入睡。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;節奏&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;規律作息：&lt;/b&gt;每天在同一時間就寢與起床，週末亦然。&lt;/li&gt;&lt;li&gt;&lt;b&gt;早晨：&lt;/b&gt;起床後盡快接觸日光。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;荷爾蒙活動&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;荷爾蒙的平衡就是生活的平衡。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;支持&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;睡眠：&lt;/b&gt;睡眠充足，因為多數荷爾蒙都依循每日節律。&lt;/li&gt;&lt;li&gt;&lt;b&gt;飲食：&lt;/b&gt;避免攝取過多的糖，並攝取足夠的健康脂肪與蛋白質。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;照護&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;壓力：&lt;/b&gt;減少慢性壓力，因為它會干擾整個荷爾蒙系統。&lt;/li&gt;&lt;li&gt;&lt;b&gt;檢查：&lt;/b&gt;若不適症狀持續，請由醫師檢查您的荷爾蒙水平。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+20"/>
        <source>Ideal</source>
        <translation>理想</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sphere of the lifestyle</source>
        <translation>生活型態領域</translation>
    </message>
</context>
<context>
    <name>LinePlotWidgetPrivate</name>
    <message>
        <location filename="../../plot/lineplotwidget_p.cpp" line="+787"/>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid</source>
        <translation>中間</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>要結束 %1 嗎？</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>登入</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>記住我</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>忘記密碼了嗎？</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>不需要連線嗎？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>離線作業</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>刪除我的帳號</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>此電腦沒有安全的密碼儲存區，因此無法在此記住密碼，只能記住登入帳號。</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>無法初始化資料來源。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>設定檔中的 service/logindatakey 設定不是 64 位元的十六進位數字。請修正或移除此設定後再登入。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>無法連線至伺服器，請檢查網際網路連線。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>請檢查網際網路連線。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>登入帳號或密碼無效，請再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您使用的是舊版 %1 軟體，請更新您的 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>服務拒絕了登入（代碼 %1）。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>手動刻度</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>風扇開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>風扇逾時</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>黑階 [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>放電能量 [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>頻率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>功率等級 [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>前導</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>黑階</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>纜線</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>風扇開啟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>風扇逾時</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>左側裁切</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>我的帳號</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>儲存偵錯資訊...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>上傳離線掃描</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>已錄製的影片</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>歷程</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>檢視偵錯資訊...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>調整裝置</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>最新消息</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>開啟檔案...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 檔案 (*.vdf);;所有檔案 (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>請停止掃描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>上傳期間無法關閉。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>儲存偵錯資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Zip 檔案 (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>正在儲存偵錯資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等候，這可能需要一些時間。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否要立即下載並安裝？</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>無法啟動更新程式 %1。</translation>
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
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>增加 X 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>減少 X 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>儲存所選範圍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>將所選範圍儲存為新檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>增加 Y 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>減少 Y 軸刻度</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>列印所選範圍</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>檔案已修改。
是否要儲存變更？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>剪下所選範圍？</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>每個區段都與其前面等長的一段（即其背景）進行檢定。若該段開始於記錄之前，則當記錄內的部分至少有 %1 個點時，區段與該部分進行檢定（其點數列在區段點數之後），否則不進行檢定（–）。</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–：雙樣本檢定無法使用（其模組遺失或與本程式版本不符）。</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>請在影響區段與背景區段的開頭與結尾放置標籤，系統將計算並評估這些區段之間的統計差異。請使用滑鼠右鍵新增標籤。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>增加 X 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>減少 X 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>增加 Y 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>減少 Y 軸刻度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>環境類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>對人的影響</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>環境活性等級，相對單位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活性／地病理壓力</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>不宜使用</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>急劇減緩，吸取能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;25</source>
        <translation>&lt;25</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low activity</source>
        <translation>低活性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meditation</source>
        <translation>冥想</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>減緩新陳代謝，使人平靜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>正常活性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、恢復能量、休閒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>維持正常的功能活動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>41-55</source>
        <translation>41-55</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High activity</source>
        <translation>高活性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work, sport activities</source>
        <translation>工作、運動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>活化新陳代謝</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>過度活躍</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過度活化，快速耗竭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>異常</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>壓力水平的混亂變化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>點數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>標準差 S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>Student t 檢定</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 檢定</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>環境活性等級</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>相對單位</translation>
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
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>全部列印</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>增加 X 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>減少 X 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>儲存所選範圍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>將所選範圍儲存為新檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>增加 Y 軸刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>減少 Y 軸刻度</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>列印所選範圍</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>雲圖</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>播放影片</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>檔案已修改。
是否要儲存變更？</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>剪下所選範圍？</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+72"/>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
</context>
<context>
    <name>MultiPlotWidget</name>
    <message>
        <location filename="../../display/multiplotwidget.cpp" line="+36"/>
        <source>Area</source>
        <translation>面積</translation>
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
        <translation>強度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>相對單位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>面積偏差</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>熵</translation>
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
        <translation>時間</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>中間面積</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人的自我實現程度。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>有自信的人不需要向自己或任何人證明自己的價值；或是此人有具體的目標：展現自己作為專業人士或個人的能力。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>此人需要在社會中實現或展現自己，且有太多的人和情境讓他／她覺得有必要證明自己。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>此人非常缺乏安全感，擔心他人如何看待自己。&lt;br&gt;或是此人因生活中的特定變化，或身心方面的焦慮加劇而處於恐慌狀態。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>此人情緒低落或極度疲憊，以至於不在乎任何人對他／她的看法。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社會自我認知的穩定性、社會環境的舒適度。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>此人很放鬆。他／她信任生活，或專注於改善自身舒適度的某個具體目標。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>此人有數個同等重要的舒適與安全課題：計畫與優先順序不斷改變，並對如何改善舒適度感到疑惑。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>此人正承受與下列因素相關的壓力：&lt;br&gt;- 失去安全感；&lt;br&gt;- 生活中的重大變化；&lt;br&gt;- 心理情緒障礙。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>此人感到疲憊，可能在心理情緒上已經耗竭，沒有力氣改善舒適度或人際關係，只能靜待情況過去。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>需要積極、友善的外在氛圍：工作空間、物質創造力或環境的全面改變。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>需要為自己與所愛的人營造舒適感，或需要獨處，或需要與所愛的人有肢體接觸（擁抱等）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>情境掌控。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>可能是此人的生活中同時發生太多變化，或是已對某個情境失去掌控，正在尋找解決方法。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>此人處於恐慌狀態：&lt;br&gt;- 由於非理性的恐懼；&lt;br&gt;- 由於無法控制、且大幅改變其生活的不利事件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>此人感到疲憊，可能在心理情緒上已經耗竭，無法掌控情境。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>情緒不穩定性。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>此人對情感交流感到滿足；或是其情感集中於某個具體對象。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>可能是此人性格較為多變，或是同時有數個情感對象，感情尚未確定。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>此人因下列因素而處於嚴重壓力、恐慌及不穩定的心理情緒狀態：&lt;br&gt;- 急性壓力；&lt;br&gt;- 長期壓力；&lt;br&gt;- 疾病；&lt;br&gt;- 對藥物或興奮劑的反應。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>此人感到疲憊，可能處於憂鬱狀態，因此無法表達情感，也不尋求他人的支持或關注。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>可能是此人的工作領域與照顧、愛及對外界的同理心有關（照護類職業），或是此人對家庭以外的人懷有愛。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>此人有特定的親近對象，對他們投入全部的感情，並期待對方回以溫暖的情感。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>溝通意願。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>此人處於和諧良好的狀態，沒有溝通的需要，或是專注於某項溝通任務。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>可能是此人在溝通的需要與尚未準備好溝通之間產生衝突；或是缺乏溝通，而其職業或性格類型需要溝通，或是沒有優先順序。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>可能是此人在溝通的需要與尚未準備好溝通之間產生強烈衝突，或處於恐慌或震驚、長期壓力或慢性疲勞之中。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>此人非常疲憊，可能在心理情緒上已經耗竭，尚未準備好與人溝通。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>可能是只需要與親近的人溝通（不願與陌生人交流），或是需要與某位親近的人溝通或討論特定話題。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>意識與潛意識的平衡。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>此人處於和諧、平靜的狀態：沒有焦慮，也沒有需要憑直覺做出的決定。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>可能是此人感到焦慮，因為察覺到危險卻無法確定來源；或是令人不安的事物太多，或此人缺乏安全感。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>可能是此人對特定對象懷有非理性的恐懼，或執著於必須在缺乏資料下做出的決定，或只是需要休息。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>專注於在與社會或工作任務相關的不確定情況下預測發展或做出決定（管理者、分析師、投資人、救援人員）。</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>此人需要在社會領域中展現自己作為專業人士或領導者的能力。這通常伴隨著新工作或新職位、新學校或新團隊。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>或是需要向自己證明某些事。此人對自己要求很高，或希望向親近的人證明自己的價值。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>此人與自己和世界和平相處。不需要掌控，或是此人正在掌控某個具體情境。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>在社會中需要管理與掌控。這源於職務上的責任，或源於想掌控自己能力範圍以外的事物。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>在家庭中需要管理與掌控。此人強迫他人，或憑意志力完成事情。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>需要與社會溝通。這源於職務上的責任或情境上的需要。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>此人可能容易發生恐慌發作。焦慮狀態不穩定，或是性格非常容易受影響。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>專注於在與個人目標相關的不確定情況下預測發展或做出決定。這也可能是對某位親近的人的直覺感應。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>智力專注程度。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>此人處於和諧、精力充沛的狀態。他／她沒有從事智力活動，或是專注於某項任務或遠大理想。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>可能是此人天性好動，無法長時間專注於單一任務；或是有數項同等重要的智力任務。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>此人處於注意力分散、心不在焉的狀態，原因如下：&lt;br&gt;- 壓力或恐慌；&lt;br&gt;- 疾病；&lt;br&gt;- 藥物；&lt;br&gt;- 疲勞加上緊急任務。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>此人非常疲憊，無法從事智力活動。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>需要為了業務或具社會重要性的目的而專注於某項智力任務。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>需要為了個人目的而專注於某項智力任務，或是該使命令此人振奮。</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>心理動力水平</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>心理動力穩定：神經系統穩定堅實。此人處於和諧、滿足的狀態，或專注於某個目標。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>心理動力多變。可能的原因：&lt;br&gt;- 許多小任務；&lt;br&gt;- 任務過多；&lt;br&gt;- 數項中等重要的任務；&lt;br&gt;- 心理或身體疲勞。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>心理動力不穩定，情緒高度不穩，神經系統較弱。此人非常緊張，動機跳躍，焦慮程度高或出現恐慌。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>神經動力特性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>此人處於平衡狀態，能在任何熟悉的任務中輕鬆發揮，既能從事積極的活動，也能從事需要專注的活動。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>興奮過程占優勢</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>此人處於過度活躍及強烈的情緒興奮狀態。目前無法從事需要沉穩、細心的工作；高強度的身體活動會有幫助。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>此人容易啟動，能很快付諸行動。積極的任務比安靜的任務更容易完成，活動身體有助於專注。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>抑制過程占優勢</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>此人處於高度抑制的狀態，可能是冥想或深度專注的狀態，也可能是嚴重疲勞；輕度的身體活動與按摩會有幫助。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>此人傾向於需要高度專注與勤勉的靜態活動。他／她在安靜的環境中工作效果最好，需要時間進入狀態；輕度的暖身會有幫助。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>掃描</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校正資料不存在或已過期，請進行校正。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>環境</translation>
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
        <translation>匯入</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="-717"/>
        <location line="+230"/>
        <location line="+166"/>
        <location line="+128"/>
        <location line="+220"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="-737"/>
        <location line="+1"/>
        <location line="+618"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>新增標籤</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;請稍候，正在評估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>風扇</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>請將&lt;b&gt;右手拇指（1R）&lt;/b&gt;放在電極上。&lt;br /&gt;&lt;br /&gt;然後按下&lt;b&gt;掃描&lt;/b&gt;按鈕。</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>請稍候……</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>自動清潔</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>清潔</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>橢圓上移</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將&lt;b&gt;右手拇指&lt;/b&gt;放在裝置鏡片上，然後按空白鍵或按一下&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>單指掃描</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>請選擇要掃描的手指</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將手指放在裝置鏡片上，然後按空白鍵或按一下&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>連續掃描</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>請將金屬圓柱插入裝置的鏡片窗口，然後按一下&lt;b&gt;開始&lt;/b&gt;。校正前請以乾布清潔玻璃表面。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>影像預覽</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <location filename="../../scan/newexpwidget.cpp" line="-1050"/>
        <source>%1 &lt;a href=&quot;#&quot;&gt;%2&lt;/a&gt;.</source>
        <extracomment>%1 is the warning that the calibration is missing, %2 the link &quot;Calibrate&quot; that starts one.</extracomment>
        <translation>%1&lt;a href=&quot;#&quot;&gt;%2&lt;/a&gt;。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>離線模式下無法進行計算與視覺化。請離線進行 Tolvane 掃描，並登入 %1 軟體以檢視結果。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將物品放在裝置鏡片上，然後按空白鍵或按一下&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>請耐心等候，這可能需要一些時間。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 裝置！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>請立即將裝置連接到電腦。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>校正失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>請檢查金屬圓柱的位置以及校正線兩端的接點，然後再試一次。若此訊息再次出現，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>正在準備您的結果</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>正在重新計算手指</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>請取出金屬圓柱插件，讓玻璃電極周圍通風，再將金屬圓柱插件裝回。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一個週期將於 %n 秒後開始</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>選擇包含手指影像的資料夾</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>掃描完成。請按一下&lt;b&gt;分析&lt;/b&gt;以提交。</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>請等候 %n 秒……</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>無法將紀錄傳送到伺服器。紀錄會保留在這台電腦上，稍後可從&lt;b&gt;上傳&lt;/b&gt;頁面傳送。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>計算資料時發生錯誤，請再試一次。</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>風扇 (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>請將&lt;b&gt;%1&lt;/b&gt;放在裝置鏡片上，然後按空白鍵或按一下&lt;b&gt;掃描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>停止掃描？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>尚未記錄任何內容。要停止掃描且不保留結果嗎？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>請輸入標籤</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>要變更目前的手指並重新計算嗎？</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>整張影像</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>移除手指影像？</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>無影像</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>校正完成。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>裝置已重設。</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>不需要校正</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>要取消本次連續掃描嗎？已拍攝的影像將被捨棄。</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>有一張已儲存的影像無法測量，因此本次連續掃描中缺少它的點。</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>還需%1張影像，才能按一下&lt;b&gt;分析&lt;/b&gt;。</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>新增掃描</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>離線模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. 輸入人員或環境名稱：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>請輸入現有使用者的姓名、出生日期與性別，且須與您帳號中的資料完全相同。若在「離線作業」欄位中輸入新使用者的資料，下次登入時將自動建立新的個人檔案。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>開始輸入文字……</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. 選擇掃描類型：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>壓力掃描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>單指掃描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>匯入舊資料</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>輸入掃描或地點名稱：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>其他資訊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>掃描已儲存。若要檢視結果，請登入軟體並按一下&lt;b&gt;上傳&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>請停止掃描。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>圖片已儲存到資料夾 %1。</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>手指</translation>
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
        <translation>另存為圖片</translation>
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
        <translation>儲存所有圖片</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>整張影像</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>影像 %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>（統計）</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>選擇儲存圖片的資料夾</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>腹部區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>腎上腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>闌尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>犬齒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>犬齒（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>犬齒（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>犬齒（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>心血管系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>大腦區（皮質）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>大腦區（血管）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>尾骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆區、攝護腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>結腸 - 升結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>結腸 - 降結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>結腸 - 乙狀結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>結腸 - 橫結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>冠狀血管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>消化系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上頷竇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>內分泌系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>松果體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>第一門齒（左上正中）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>第二門齒（左上側）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>第一門齒（右上正中）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>第一大臼齒（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>第一大臼齒（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>第一大臼齒（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>第一大臼齒（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一小臼齒（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一小臼齒（左上第一小臼齒）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一小臼齒（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一小臼齒（右上第一小臼齒）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>膽囊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>心臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>下視丘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>迴腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>免疫系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>門齒（左下正中）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>門齒（左下側）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>門齒（右下正中）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>顎、牙齒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>Kapha（水型）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>腎臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>左腎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>肝臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>乳腺（女性）、呼吸系統</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>肌肉骨骼系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>神經系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>胰臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>胰臟、脾臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>Pitta（火型）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>腦下垂體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>攝護腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>攝護腺（男性）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>呼吸系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>呼吸系統（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>呼吸系統（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>右腎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>薦骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>薦骨、攝護腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>第二門齒（右下側）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>第二門齒（右上側）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>第二大臼齒（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>第二大臼齒（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>第二大臼齒（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>第二大臼齒（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二小臼齒（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二小臼齒（左上第二小臼齒）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二小臼齒（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二小臼齒（右上第二小臼齒）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 頸椎區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰椎區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸椎區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>脾臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>脾臟、胰臟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三大臼齒（智齒）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>胸腔區</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>胸腔區（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>胸腔區（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>喉嚨、喉、氣管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>甲狀腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>泌尿生殖系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖系統（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖系統（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>Vata（風型）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>膀胱經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>膽經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>大腸經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>小腸經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>胃經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>三焦經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>心經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>腎經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>肝經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>肺經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>心包經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>脾經（陰）</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>心經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>五行：火&lt;br /&gt;主導：&lt;br /&gt;- 心血管系統&lt;br /&gt;- 大腦皮質&lt;br /&gt;- 下視丘與腦下垂體&lt;br /&gt;- 自律神經支配的器官&lt;br /&gt;- 排汗與嗅覺&lt;br /&gt;- 最旺時段 11-13 時，最弱時段 23-1 時&lt;br /&gt;&lt;!-- sep --&gt;心經主血脈，藏神：主導意識、記憶、思考與睡眠，其華在面，開竅於舌。&lt;br /&gt;&lt;b&gt;身體失衡：&lt;/b&gt;心悸、胸痛、呼吸短促、手冷、盜汗、睡眠不安、喉嚨乾燥。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;焦慮、易激動、缺乏喜悅、坐立不安、難以表達愛意及與他人建立連結。&lt;br /&gt;在平衡狀態下，此人平靜而喜悅，思路清晰，睡眠良好，樂於與他人建立溫暖的關係。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>肺經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>五行：金&lt;br /&gt;主導：&lt;br /&gt;- 津液與氣的運行&lt;br /&gt;- 經由肺與皮膚排出毒素與痰液&lt;br /&gt;- 皮膚與毛髮的狀態&lt;br /&gt;- 部分副交感神經系統&lt;br /&gt;- 最旺時段 3-5 時，最弱時段 15-17 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;咳嗽、經常感冒、呼吸短促、皮膚乾燥或易受刺激、聲音虛弱、稍一用力即出汗。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;悲傷、放不下的哀痛、空虛感、難以放下過去。&lt;br /&gt;在平衡狀態下，呼吸順暢而深沉，皮膚潔淨，此人能從容接受變化與失去。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>肝經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>五行：木&lt;br /&gt;主導：&lt;br /&gt;- 新陳代謝與再生&lt;br /&gt;- 身體的能量平衡&lt;br /&gt;- 血流與藏血&lt;br /&gt;- 筋與韌帶&lt;br /&gt;- 部分眼睛與皮質下腦部&lt;br /&gt;- 最旺時段 1-3 時，最弱時段 13-15 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;頭痛、肌肉與筋腱緊繃、眼睛疲勞或乾澀、消化不適、週期不規律、夜間醒來。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;易怒、憤怒、不耐煩、挫折感、情緒突然變化。&lt;br /&gt;在平衡狀態下，此人靈活變通，能輕鬆地規劃與決定，並以耐心面對阻礙。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>脾經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>五行：土&lt;br /&gt;主導：&lt;br /&gt;- 食物的消化與吸收&lt;br /&gt;- 水穀精氣的輸布&lt;br /&gt;- 津液的運化&lt;br /&gt;- 血液與肌肉&lt;br /&gt;- 合成代謝激素&lt;br /&gt;- 最旺時段 9-11 時，最弱時段 21-23 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;腹脹、食慾不振或嗜吃甜食、便溏、四肢沉重、飯後疲倦、水腫。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;憂慮、思慮過度、想太多、傾向照顧他人而忽略自己。&lt;br /&gt;在平衡狀態下，消化良好，肌肉結實，此人思考務實且內心安定。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>腎經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>五行：水&lt;br /&gt;主導：&lt;br /&gt;- 泌尿生殖功能&lt;br /&gt;- 骨骼與神經組織&lt;br /&gt;- 生殖&lt;br /&gt;- 左側經絡較與水分平衡相關，右側經絡較與荷爾蒙功能相關&lt;br /&gt;- 最旺時段 17-19 時，最弱時段 5-7 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;腰膝疼痛、頻尿、足冷、耳鳴、容易疲倦、骨質脆弱。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;恐懼、缺乏安全感、缺乏意志力、耗竭感。&lt;br /&gt;在平衡狀態下，此人有耐力與意志力，有安全感，並保有充足的能量儲備。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>心包經（陰）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>五行：火&lt;br /&gt;主導：&lt;br /&gt;- 心血管系統的調節&lt;br /&gt;- 合成代謝過程&lt;br /&gt;- 血管的狀態&lt;br /&gt;- 最旺時段 19-21 時，最弱時段 7-9 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;胸悶、心跳不規律、血壓波動、手心發熱、循環不良。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;脆弱、對他人封閉自己、難以信任他人、情緒反應過度。&lt;br /&gt;在平衡狀態下，此人能保護心而不封閉心，並在人際關係中保持健康的界線。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>小腸經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>五行：火&lt;br /&gt;主導：&lt;br /&gt;- 十二指腸與小腸的消化&lt;br /&gt;- 水分的吸收&lt;br /&gt;- 部分交感神經系統&lt;br /&gt;- 最旺時段 13-15 時，最弱時段 1-3 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;腹痛、食物吸收不良、頸肩緊繃、聽力不適。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;思緒混亂、難以分辨輕重、猶豫不決。&lt;br /&gt;在平衡狀態下，此人判斷清晰，善於整理各種印象，能從食物與經驗中汲取有用之物。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>大腸經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>五行：金&lt;br /&gt;主導：&lt;br /&gt;- 排除廢物與黏液&lt;br /&gt;- 參與泌尿生殖系統的運作&lt;br /&gt;- 最旺時段 5-7 時，最弱時段 17-19 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;便秘或腹瀉、腹脹、皮疹、牙痛、肩臂疼痛。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;執著於事物、人與舊習慣，僵化，愛批評。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>膽經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>五行：木&lt;br /&gt;主導：&lt;br /&gt;- 膽囊的功能&lt;br /&gt;- 部分皮質下腦部&lt;br /&gt;- 最旺時段 23-1 時，最弱時段 11-13 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;太陽穴頭痛、口苦、脂肪消化不良、髖部與兩脅僵硬。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;猶豫不決、怨恨、缺乏行動的勇氣。&lt;br /&gt;在平衡狀態下，此人決策迅速，行事勇敢且判斷力佳。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>胃經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>五行：土&lt;br /&gt;主導：&lt;br /&gt;- 胃的功能&lt;br /&gt;- 結締組織的代謝&lt;br /&gt;- 最旺時段 7-9 時，最弱時段 19-21 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;胃灼熱、噁心、打嗝、食慾過旺或不振、上腹疼痛。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;憂慮、緊張、不滿足、需要從食物中獲得慰藉。&lt;br /&gt;在平衡狀態下，消化規律，此人感到飽足而滿足。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>三焦經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>五行：火&lt;br /&gt;主導：&lt;br /&gt;- 能量的取得與分配&lt;br /&gt;- 分解代謝過程&lt;br /&gt;- 荷爾蒙系統&lt;br /&gt;- 最旺時段 21-23 時，最弱時段 9-11 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;體溫調節失常、水腫、荷爾蒙波動、免疫力弱、耳部不適。&lt;br /&gt;在平衡狀態下，上焦、中焦與下焦協調運作，溫熱與津液均勻分布。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>膀胱經（陽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>五行：水&lt;br /&gt;主導：&lt;br /&gt;- 與腎臟協同運作&lt;br /&gt;- 最旺時段 下午 3 點至 5 點&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身體失衡：&lt;/b&gt;頻尿或排尿疼痛、沿脊椎的背痛、頸部僵硬、後腦頭痛。&lt;br /&gt;&lt;b&gt;情緒失衡：&lt;/b&gt;坐立不安、嫉妒、記恨舊怨、對未來感到恐懼。&lt;br /&gt;在平衡狀態下，此人自在安適，能適應變化，並在一天中保持穩定的能量流動。</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>一般</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>格式</translation>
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
        <translation>頁面大小</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>邊界</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+215"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Left</source>
        <translation>左</translation>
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
        <translation>上</translation>
    </message>
    <message>
        <location line="-110"/>
        <location line="+172"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+90"/>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Page numbers</source>
        <translation>頁碼</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>顯示頁碼</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertical position</source>
        <translation>垂直位置</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Horizontal position</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+252"/>
        <location line="+194"/>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>頁首與頁尾</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>頁首</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+194"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="-139"/>
        <source>Footer</source>
        <translation>頁尾</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm（%3x%4 英吋）</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 英吋</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>選擇影像</translation>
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
        <translation>手指</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>（參數）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>（能量掃描分析）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>（手指）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>脊椎</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>牙齒</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>手指與區段</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>請至少勾選一個選項</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>督夏</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>器官與系統</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>手指與區段</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>推薦產品</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>清單為空</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>更新程式</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;檔案名稱&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;生日&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;建立時間&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改時間&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;一般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;使用者資訊&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;新增備註&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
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
        <translation>磁碟可用空間不足</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空間。請刪除舊的或不需要的檔案以釋放更多磁碟空間。

可用空間 %2（%3）</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 檔案 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>無法將表格寫入所選的檔案。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>無法啟動網頁瀏覽器。網址為：</translation>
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
        <translation>位元組</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>類型</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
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
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>長邊裝訂</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>短邊裝訂</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>頁面</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>雙面列印</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>選擇...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>裝置已連線</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>裝置已中斷連線</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>正在連線至主機</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>已建立遠端連線</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>遠端連線已關閉</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>連線錯誤：%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>讀取位元組…… %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>寫入位元組…… %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>正在設定影像處理參數……</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>影像處理參數遭拒</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>無法連線到調整中繼伺服器。程式會繼續嘗試，但間隔會越來越長。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_tw.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_tw.html</translation>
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
        <translation>影像寬度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>影像高度</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>調整影像大小</translation>
    </message>
</context>
<context>
    <name>SEBContainerWidget</name>
    <message>
        <location filename="../../display/sebcontainerwidget.cpp" line="+106"/>
        <source>L</source>
        <comment>Side</comment>
        <translation>左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>R</source>
        <comment>Side</comment>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>RPCWorker</name>
    <message>
        <location filename="../../cloud/rpcworker.cpp" line="+70"/>
        <source>The service is busy, try again in a moment.</source>
        <translation>服務忙碌中，請稍後再試一次。</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>每秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>每 2 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>每 3 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>每 4 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>每 5 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>每 10 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>每 20 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>每 30 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>每 60 秒</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>無法在伺服器上建立掃描，請聯絡管理員。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>請檢查網際網路連線。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>登入帳號或密碼無效，請再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>拒絕存取。</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>無法連線至伺服器。
請檢查網際網路連線。</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>無法在此電腦上儲存手指圖片。請釋放一些磁碟空間，然後重新掃描該手指。</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>無法寫入此次掃描的影片，該影片不會保留。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>選擇裝置</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>從清單中選擇：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>裝置類型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>已選擇的裝置：
%1（%2）</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>請選擇合適的裝置</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>輸入資料夾名稱</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>請選擇有效的資料夾</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>大型工具列圖示</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>脈輪</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>神經中樞</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>彩色檢視</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>簡易檢視</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>曲線圖</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>曲線圖參數</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>刻度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>精確度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>顯示秒數</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>顯示資料點</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>主要分頁</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>比較分頁</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>標籤顏色</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>選取顏色</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>分享圖片</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>連結</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>請輸入收件者的電子郵件地址。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>電子郵件地址無效。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>分享時發生錯誤。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>訊息已傳送。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>對話方塊</translation>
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
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>小型編輯器表單</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>選擇字型</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>生活型態</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>清單為空</translation>
    </message>
</context>
<context>
    <name>TeethWidget</name>
    <message>
        <location filename="../../pictures/teethwidget.cpp" line="+55"/>
        <source>Upper</source>
        <translation>上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>下</translation>
    </message>
</context>
<context>
    <name>TrackerWidget</name>
    <message>
        <location filename="../../windows/comparison/trackerwidget.cpp" line="+103"/>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>日期範圍：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>壓力</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>生理節律</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>體力週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>情緒週期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>智力週期</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>調整裝置</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>未上傳</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>已上傳</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>上傳中……</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>離線掃描</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>無法連線至伺服器，請檢查網際網路連線。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>儲存檔案 %1 時發生錯誤</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>刪除掃描？</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>載入檔案 %1 時發生錯誤</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>登入帳號或密碼無效，請再試一次。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>密碼錯誤，請再試一次。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>掃描資料有誤，無法計算。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>拒絕存取。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>請檢查網際網路連線。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>無法在此電腦上儲存 %1 的影像。請釋放一些磁碟空間後再試一次。</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>能量掃描分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>脊椎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>完整掃描</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>壓力測試</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>單指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>影像</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>數值</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>整體</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>匯出影格</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>正在匯出影格，請稍候</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>選擇儲存影片的資料夾</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These videos could not be saved to %1:
%2</source>
        <translation>下列影片無法儲存至 %1：
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>匯出檔案「%1」的影格時發生錯誤</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>刪除檔案？</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>檔案總數：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空間：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 檔案 (*.vdf);;所有檔案 (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>檢視手指</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>另存為圖片</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>顯示原始影像</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量色盤</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>對比色盤</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>顯示區段</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>顯示輪廓</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>影像大小</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>橢圓尺寸</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>內圓半徑</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>面積 (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量 (C)，×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>平均輝光強度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>內部雜訊</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>內部雜訊，%</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>內輪廓長度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>內輪廓半徑</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>外輪廓長度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>外輪廓半徑</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>熵係數</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>形狀係數</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>光譜參數</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>最大強度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>最小強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>平均強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>峰值強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>光譜寬度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>直方圖位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>像素數：</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>晶片 ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>黑階</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>放電能量</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>頻率</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>功率等級</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>前導</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>主要</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>等值線</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>裝置資訊</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>所有區段</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>整張影像</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>儲存手指圖片</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 檔案 (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; - 受測對象產生的光量子數量，以電腦單位（像素）表示。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積 (C)&lt;/b&gt; - 面積或 Tessagram 輝光與校正圓柱輝光面積的比值（針對區段或整張影像）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;標準化面積 &lt;/b&gt;- Tessagram 面積與內橢圓面積的比值。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; - 光放射的平均能量，以電腦單位表示。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;內部雜訊&lt;/b&gt; - Tessagram 內輪廓中的光量，反映機體的活性。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; - 光的能量，單位為 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量 (C)&lt;/b&gt; - 依區段角度大小校正後的能量。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（熵係數）&lt;/b&gt; - Tessagram 外輪廓與內輪廓的比值。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC（形狀係數）&lt;/b&gt; - 依下列公式計算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 為 Tessagram 外輪廓的長度，S 為 Tessagram 面積。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>針對區段或整張影像計算之參數的常模。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>數值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>極低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>升高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>檢視記錄</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>輸入以搜尋……</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>向下搜尋</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>向上搜尋</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>全字拼寫須相符</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
</context>
<context>
    <name>YinYangWidgetPrivate</name>
    <message>
        <location filename="../../pictures/yinyangwidget_p.cpp" line="+95"/>
        <source>Yang</source>
        <translation>陽</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>新增人員</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>男性</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>女性</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>編輯人員</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>刪除標籤？</translation>
    </message>
</context>
<context>
    <name>common</name>
    <message>
        <location filename="../../app/texthelpers.cpp" line="+55"/>
        <source>, </source>
        <comment>separates names in a list</comment>
        <extracomment>Put between two names of a list, as in &quot;right thumb, left fore&quot;; spaces count (Arabic &quot;، &quot;, Chinese and Japanese &quot;、&quot; without a space).</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2</source>
        <translation>&lt;b&gt;%1：&lt;/b&gt;%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
        <translation>焦耳</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>平衡</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>編輯標籤</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>請輸入名稱</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>請檢查下列手指藍線的垂直位置：%1。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>部分手指輝光被裁切！請將下列手指移近影像框中央：%1。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>左右</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>請確認兩根手指的位置是否正確：影像大小差異過大。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>請確認%1與%2是否以相同力道按壓且位置正確：影像大小差異過大。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>請檢查雙手手指在電極上的按壓力道與位置是否正確。拇指的內接橢圓不應小於其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>請檢查左手手指在電極上的按壓力道與位置是否正確。拇指的內接橢圓不應小於其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>請檢查右手手指在電極上的按壓力道與位置是否正確。拇指的內接橢圓不應小於其他手指。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>請檢查雙手的食指、中指與無名指在電極上的按壓力道與位置是否正確。內接橢圓的大小應大致相同。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>請檢查左手的食指、中指與無名指在電極上的按壓力道與位置是否正確。內接橢圓的大小應大致相同。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>請檢查右手的食指、中指與無名指在電極上的按壓力道與位置是否正確。內接橢圓的大小應大致相同。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>請檢查雙手手指在電極上的按壓力道與位置是否正確。小指的內接橢圓不應大於其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>請檢查左手手指在電極上的按壓力道與位置是否正確。小指的內接橢圓不應大於其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>請檢查右手手指在電極上的按壓力道與位置是否正確。小指的內接橢圓不應大於其他手指。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>尋找於：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>檔名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>檔案型態：</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>往前</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目錄</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表檢視</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細檢視</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否取代？</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新增資料夾(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>顯示隱藏檔案(&amp;H)</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近開啟位置</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 檔案</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
</context>
</TS>
