<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> 小时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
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
        <translation>压力</translation>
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
        <translation>左侧能量占优</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>右侧能量占优</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>恢复力</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>左侧能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>右侧能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>左侧形状系数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>右侧形状系数</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>左侧失衡器官数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>右侧失衡器官数</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感/副交感神经平衡</translation>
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
        <translation>非常高</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>过高</translation>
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
        <translation>多沙</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be read from %1. The program goes on with its default settings and leaves the file as it is. Changes made now are not kept.</source>
        <translation>无法从 %1 读取设置。程序将以默认设置继续运行，并保持该文件不变。现在所做的更改不会被保存。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>无法将设置保存到 %1。现在所做的更改将在程序退出时丢失。</translation>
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
        <translation>能量视图详情</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area</source>
        <translation>面积</translation>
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
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>将鼠标悬停在各能量视图图像上，以选择要查看的器官或系统。</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1（扇区：%2）</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>右侧</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+135"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+89"/>
        <location line="+1"/>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>之前 - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>之后 - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>将鼠标悬停在各脉轮上以查看描述</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>（脉轮）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>比较左、前、右能量场</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>所有系统</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>显示自</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>脚本编辑器</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>源代码</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>输入以搜索参数……</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>全部运行</translation>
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
        <translation>文档已被修改。
是否保存更改？</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>打开脚本</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>脚本 (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>无法打开“%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>无法写入文件“%1”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>保存脚本</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>脚本运行 %n 秒后已被停止。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>第 %1 行出现未捕获的异常：%2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 的结果&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>计算数据时出错。请重试。</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>校准失败。请检查校准线缆的连接并重试。如问题仍然存在，请联系当地代理商。</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>钛圆柱位置错误。</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>无法校准设备。</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>设备模拟器无需校准：它没有可调节的功率。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>采集设置</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>椭圆位置</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+256"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>重置椭圆位置</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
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
        <translation>对比度调色板</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>图像尺寸</translation>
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
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+14"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-26"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>分析区域半径</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>录制视频</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>卡片列表</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>输入以搜索……</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>添加卡片</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>按标签筛选</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>粘贴扫描</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>无标签</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>空标签</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>编辑标签...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>删除用户 &lt;b&gt;%1&lt;/b&gt;？</translation>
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
        <translation>性别</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>标签</translation>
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
        <translation>脉轮编号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>脉轮名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>中心名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>在身体层面的投射</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>关键词</translation>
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
        <translation>所控制的感觉</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>心理方面</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>生理方面</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>功能表现</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>调理脉轮的效果</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>替代颜色</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>海底轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>神经中枢 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>大地能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>脊柱末端，位于肛门与生殖器之间的会阴区域</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>生命力、力量、耐力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>嗅觉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>安全感、谨慎、耐心、警觉、自私、自卫、斗争</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>肾上腺、骨骼、脊柱、脊髓、肾脏、直肠</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>生殖系统、骨盆区域、性器官、性能力及体液功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>运动功能、耐力、体力、对寒冷和疲劳的抵抗力、身体对自身重量的感知</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>免疫力增强、乐观、稳定感与脚踏实地的感觉</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>脐轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>神经中枢 2</translation>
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
        <translation>生命能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>脐下 4-6 厘米，耻骨水平</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>吸引力、物质创造力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>味觉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>激情、自我评价、恐惧、权威、攻击性、轻蔑、利己、节俭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>消化器官、肠道、泌尿生殖系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>肾上腺、骨骼、牙齿、指甲。还调控血液、肾脏和膀胱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>消化与吸收、水盐平衡、生殖功能、感官享受</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>消化改善、活力充沛、生活的喜悦、情绪平衡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>太阳轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>神经中枢 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>黄色</translation>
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
        <translation>脐上 5-7 厘米，太阳神经丛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>意志、毅力、力量、决心</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>视觉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>自我表达、自我肯定、勇气、情绪化、热情、狡黠、恐惧</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>胃、胰腺、排泄腺、肝脏、太阳神经丛</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>胰腺、肝脏、消化系统、脾脏、胆囊及下背部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>新陈代谢、消化、体温调节、体力活动与工作能力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>自信、目标明确、情绪平稳、代谢稳定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>心轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>神经中枢 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Air</source>
        <translation>风</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love</source>
        <translation>爱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>thorax centre</source>
        <translation>胸腔中心</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>爱、善良、慈悲、和谐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>触觉器官</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>义务、责任、同理心、爱邻人、优柔寡断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>心血管系统、血液循环、肺、甲状腺、乳腺</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>血液循环、心律、呼吸深度、血压调节</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>平静、对他人敞开心扉、心律和谐、呼吸更顺畅</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>喉轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>神经中枢 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>天蓝色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>以太</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>创造力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>颈根部，胸腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>创造力、和谐、镇定、自我实现</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>听觉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>情感、灵感、创造、社交能力、情感与精神活动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>脊髓、咽喉、颈部、食管、心脏、肺</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>甲状腺、颈部、咽喉、嗓音、呼吸道、上肺部、情绪与精力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>呼吸、吞咽、言语与嗓音、甲状腺激素</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>言语清晰自信、易于自我表达、代谢更稳定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>眉心轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>神经中枢 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>蓝色</translation>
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
        <translation>心智、直觉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>大脑中心，松果体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>智慧、意志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>直觉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>理性、意志、智力、逻辑、同理心、灵感、方向性、分析、想象力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>大脑、垂体、下丘脑、头部、神经系统</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>垂体和松果体、内分泌系统、左脑半球、鼻、眼、鼻窦、神经系统</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>专注力、记忆力、睡眠节律、感官协调</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>思维清晰、记忆力提高、睡眠安稳、直觉增强</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>顶轮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>神经中枢 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>意志、意识、创造力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>头顶，颅顶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙感知、超意识、合一</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>集体心智</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>灵性、智慧、开悟、自我实现、无私、正直</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>大脑、松果体、皮肤、生殖、激素平衡</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>下丘脑、大脑、右脑半球、垂体、中枢神经系统、潜意识功能</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>神经系统与激素系统的调节、睡眠与觉醒节律、整体活力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>内心平静、使命感、激素平衡、更深层的休息</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - 生存、安全与身体活力。极度内向：焦虑、不信任、害怕变化、封闭自我。极度外向：贪婪、攻击性、固执、追求占有与支配。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - 愉悦、性与生活的喜悦。极度内向：内疚、压抑欲望、情感冷漠。极度外向：依赖享乐、嫉妒、操纵他人。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - 意志、力量与自尊。极度内向：自我怀疑、优柔寡断、害怕失败。极度外向：控制欲、愤怒、不惜一切代价的野心。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - 爱、慈悲与人际关系。极度内向：孤独、怨恨、害怕亲密。极度外向：自我牺牲、占有式的爱、依赖他人的认可。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - 沟通、自我表达与创造力。极度内向：害羞、难以表达、情感压抑未吐露。极度外向：多话、傲慢、不善倾听。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - 智力、直觉与洞察力。极度内向：困惑、白日梦、逃避现实。极度外向：教条、冷漠理性、不容异见。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - 灵性、生命意义以及与世界的合一。极度内向：冷漠、空虚感、失去意义。极度外向：狂热、脱离日常生活、自认天选之感。</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>自主神经中枢</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>所控制的器官与系统：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>脉轮的心身解读</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>脉轮视图显示身体的能量中心。中心的大小表示其所属扇区的能量水平；其平衡为左侧与右侧扇区能量之差。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>脉轮扇区遵循阿育吠陀医学传统，与手指图像的扇区不同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>图表中，灰色或绿色通道为最佳值范围，黄色通道为需要关注的值，红色通道为远离最佳值的值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>屏幕左侧代表社会生活与外向性，右侧代表私人生活与内向性。</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>保存音乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>无法将音乐写入 %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>无法生成音乐，因为无法读取声音样本 %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>无法生成音乐，因为音轨太长。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>无法生成音乐。</translation>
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
        <translation>对齐度</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>不对称</translation>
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
        <translation>对齐度</translation>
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
        <translation>神经中枢信息</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>脉轮信息</translation>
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
        <translation>内向</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>内心情感</translation>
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
        <translation>对齐度</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>形状</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
</context>
<context>
    <name>CompareListWindow</name>
    <message>
        <location filename="../../mainwindow/comparelistwindow.ui" line="+6"/>
        <source>Compare</source>
        <comment>title</comment>
        <translation>比较</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Compare</source>
        <comment>button</comment>
        <translation>比较</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>从比较中移除？</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <location filename="../../windows/comparison/comparewindow.ui" line="+14"/>
        <location line="+877"/>
        <location line="+3"/>
        <source>Compare</source>
        <translation>比较</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="-863"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-861"/>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>图表</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>云图</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;非常低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;低&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;最佳&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;高&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;非常高&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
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
        <translation>能量场</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>曲线图</translation>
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
        <translation>打印</translation>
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
        <translation>神经动力学</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>多沙</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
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
        <translation>参数</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>左侧能量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>正面能量</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>右侧能量</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>脉轮对齐度</translation>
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
        <translation>中间</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Nervous centers alignment</source>
        <translation>神经中枢对齐度</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>正在加载……（%1/%2）</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>%1比较 - 曲线图</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>%1比较 - 图表</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>%1比较 - 云图</translation>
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
        <translation>%1比较</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>%1比较统计</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>能量场比较</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>比较图</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>%1平衡</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>比较左、前、右能量场</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>参数比较</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>正在生成报告……</translation>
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
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Area</source>
        <translation>面积</translation>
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
        <translation>生活方式</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>多沙</translation>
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
        <translation>椎骨</translation>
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
        <translation>牙齿</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Yin</source>
        <translation>阴</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yang</source>
        <translation>阳</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>器官</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>扇区</translation>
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
        <translation>日期筛选</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>应用</translation>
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
        <translation>设备配置</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>未滤波图像</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>显示图像中心</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>图像中心 (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>图像尺寸</translation>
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
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右扇区能量，10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>上/下差异，%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>左/右差异，%</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="-21"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>显示滤波后光谱</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>等值线</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+109"/>
        <location line="+267"/>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <location line="-359"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>质控检查</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+291"/>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>校准</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>内椭圆</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>能量平衡</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>电荷控制</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>提交到数据库</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+12"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Connecting... Please wait.</source>
        <translation>正在连接……请稍候。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>噪声滤波</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>读取参数</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>连续扫描</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>图像数量</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>设备参数</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>进行中……</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>请取出金属圆柱插件，给玻璃电极周围区域通风，然后将金属圆柱插件放回。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一周期将在 %n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>内半径错误：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>图像上下部分能量平衡错误 %1（%2/%3）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>图像左右部分能量平衡错误 %1（%2/%3）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>已设置新值：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>参数不存在</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>数据库中已存在</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>未知设备类型</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>质控检查已通过。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>请停止质控检查。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>正在加载设备信息……</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>加载数据出错</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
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
        <translation>序列号</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>启用日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>最近采集日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>最近校准日期</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>扫描总数</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>采集总数</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>设备未确认参数。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>已存在同名预设。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>删除预设？</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>用户自定义</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>升结肠</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区域（血管）</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>降结肠</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>颌部、左侧牙齿</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>颌部、右侧牙齿</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直肠、前列腺</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>右心</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>骶骨、前列腺</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>乙状结肠</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 颈椎区域</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰椎区域</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸椎区域</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾脏</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽喉、喉、气管</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横结肠</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>显示标签</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>显示标题</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>相关元素</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>主管</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>相关器官</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>失衡特征可能包括</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>阿育吠陀建议的平衡方法</translation>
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
        <translation>瓦塔（Vata）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>风与以太（空）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>运动，包括呼吸、循环和神经冲动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>结肠、大脑、大腿、骨骼、肾脏、膀胱、胰腺</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>焦虑、失眠、皮肤干燥及消化问题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>温热滋养的食物、规律作息，以及有助于稳定身心和放松的练习</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>皮塔（Pitta）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>火与水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、新陈代谢和能量生成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小肠、肝脏、脾脏、胆囊、肾脏、心脏、胰腺</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>易怒、炎症、胃酸过多及皮肤问题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>清凉舒缓的食物、正念练习，以及有助于保持平静沉着的活动</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>卡法（Kapha）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>土与水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>身体的结构与润滑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、胰腺</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠、体重增加、充血及呼吸系统问题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>温热清淡的食物、规律运动，以及有助于激发活力和温暖身体的活动</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>阿育吠陀是印度的传统医学，它描述了三种多沙：瓦塔（Vata）、皮塔（Pitta）和卡法（Kapha），即由五大元素构成、主导身体与心智活动的力量。每个人生来都有独特的体质，是三种多沙的组合，其中通常有一种或两种占主导。只要多沙保持在这种体质的比例之内，人就能保持健康；当其中一种过强或过弱时，平衡就会被打破，而这种失衡被视为健康问题的原因之一。</translation>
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
        <translation>多沙信息</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>打开保存文件“%1”时出现问题：%2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>保存文件未打开。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>写入保存文件“%1”时出现问题：%2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>编辑文档</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>字体颜色</translation>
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
        <translation>插入图片</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>无法将文档写入 %1；未分享任何内容。</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>文档已被修改。
是否保存更改？</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>编辑手指图像</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+46"/>
        <source>Undo</source>
        <translation>撤销</translation>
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
        <translation>画笔大小</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>编辑椭圆</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>重置椭圆</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>编辑图像</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>填充颜色</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>编辑离线扫描</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>非常低</translation>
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
        <translation>非常高</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>对齐度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HS left</source>
        <translation>左侧 HS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HS right</source>
        <translation>右侧 HS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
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
        <translation>生活方式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>生活方式结论与建议&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;由 Velmora 生活方式团队根据我们的营养与健康顾问的建议编写&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>您生活中的以下方面需要调整：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>您的生活方式非常理想！您是怎么做到的？！请与他人分享您的秘诀。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>您的生活方式近乎理想。令人印象深刻！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>您的生活方式正常，但仍有改进空间。您可以做得更好。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>您的生活方式属于一般水平，但您可以做得更好！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>生活方式建议由 Velmora 生活方式团队与持证营养及健康顾问共同编写。如需个人方案及更多建议，请咨询为您进行扫描的专业人员。</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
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
        <translation>另存为图片</translation>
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
        <translation>信息</translation>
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
        <translation>保存所有图片</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>查看平衡视图</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>阴阳平衡</translation>
    </message>
    <message>
        <location line="+130"/>
        <location line="+1677"/>
        <source>Left side</source>
        <translation>左侧</translation>
    </message>
    <message>
        <location line="-1661"/>
        <location line="+1674"/>
        <source>Right side</source>
        <translation>右侧</translation>
    </message>
    <message>
        <location line="-1563"/>
        <source>Meridian</source>
        <translation>经络</translation>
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
        <translation>多沙</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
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
        <translation>牙齿</translation>
    </message>
    <message>
        <location line="-1809"/>
        <location line="+1691"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+171"/>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <location line="-1471"/>
        <location line="+1358"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>查看最佳面积图</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>能量图</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>查看最佳能量图</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>显示面积图</translation>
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
        <translation>器官与系统</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>能量扫描分析</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>能量场</translation>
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
        <translation>导出</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+3"/>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <location line="+180"/>
        <location line="+3"/>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>将鼠标悬停以查看描述</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>要使用个性化音乐，您需要安装 Sonquil（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>如何解读？</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>能量储备</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>正在加载……</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>牙齿</translation>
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
        <translation>经络</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>点击任意手指即可查看该手指的实际扇区分布，届时将弹出一个窗口。&lt;br&gt;&lt;br&gt;点击调色板按钮（位于弹出窗口左上角）可查看灰度模式下的原始图像。&lt;br&gt;该模式使用 256 个灰度等级，因此在视觉分析方面比仅有 10 个等级的彩色模式信息量大得多。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>此选项卡用于对辉光进行视觉评估，以发现异常发射。&lt;br&gt;人体模型周围的光不是光环：它是手指图像各扇区的投射。&lt;br&gt;其颜色为人工着色；真实辉光为灰度图像，可在“手指”选项卡的灰度模式下查看原始图像。&lt;br&gt;这些图像用于辉光的结构分析，以及与“Types of Photra/Lumex images”手册进行比较，该手册可向当地 Velmora 经销商索取。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>“阴阳”程序涉及基于传统中医（TCM）的 12 条能量经络。&lt;br&gt;&lt;br&gt;在中医中，六条经络的穴位在手上，六条在脚上，而 Velmora 扇区图遵循手足针（Su-Jok）体系。此视图将两种体系联系起来，通过手足针穴位分析中医经络。&lt;br&gt;&lt;br&gt;在手上只有一个扇区的经络不计算平衡。&lt;br&gt;&lt;br&gt;所显示的两个数值分别是该经络的能量（其各扇区的平均能量）及其平衡（左右扇区之差，以 % 表示）。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;压力指数&lt;/b&gt;根据一组 Velmora 参数计算，表征生理压力水平。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>平静 [0.0 &amp;gt; 2.0]：身体放松，处于休息状态。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>最佳 [2.0 &amp;gt; 3.0]：正常活动水平。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>偏高 [3.0 &amp;gt; 4.0]：身体正在应对较高负荷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>高 [4.0 &amp;gt; 6.0]：负荷较大；建议休息。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>非常高 [6.0 &amp;gt; 8.0]：储备正在被消耗。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>过高 [8.0 &amp;gt; 10.0]：疲惫衰竭；应降低负荷。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt;是电磁场中的光子能量，表征身体的整体能量。</translation>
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
        <translation>交感与副交感神经系统的&lt;b&gt;平衡&lt;/b&gt;，单位为 ×10⁻² 焦耳：</translation>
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
        <translation>&lt;b&gt;恢复力&lt;/b&gt;：</translation>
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
        <translation>&lt;b&gt;能量储备&lt;/b&gt;将面积图与能量图进行比较：</translation>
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
        <translation>每个器官和系统的数值基于辉光的面积参数：校准圆柱与手指辉光之比。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>左右图之间的差异意味着：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>对压力的适应；</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>康复，或疾病的开始；</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>意识层面的问题，右图中问题扇区较多；</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>潜意识层面的问题，左图中问题扇区较多。</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt;（积分面积）是图的平均值，显示身体的适应水平：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>非常低 [-2.0&amp;gt;-3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>疲惫衰竭；适应储备已耗尽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>低 [-0.6&amp;gt;-2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>适应能力下降；疲劳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>正常 [-0.6&amp;gt;1.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>良好的适应水平</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>高 [1.0&amp;lt;2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>紧张；身体处于较高水平运转</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>非常高 [2.0&amp;lt;3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>高度紧张；兴奋状态</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>每个器官和系统的数值基于能量参数（面积 * 强度 * 校正系数）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>这些数值与“平衡”和“器官能量”选项卡上的相同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>左右图的比较方式与“面积图”选项卡相同：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>记住最高和最低的器官：值得在其他选项卡上查看。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>在比较模式下比较扫描结果，可显示变化最大的扇区。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>“显示面积图”按钮会将两张图叠加，使最大和最小或为负的差距显现出来。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>能量储备百分比为实验性指标，尚无标准值。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>在双手上均有扇区的器官和系统列表。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>暗色柱表示失衡低于 20%（正常）；高亮柱表示双手之间的失衡超过 20%。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>暂时性失衡属于正常适应：只有在多次扫描中反复出现的失衡才有意义，而超过 40% 的失衡即使只出现一次也应予以重视。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>实际数值见“器官能量”选项卡。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>最多关注失衡最严重的 3 个器官。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>器官和系统的完整列表及相应的能量和平衡水平。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>这些数值与“平衡”选项卡及“能量储备”图中的相同，并附有各系统的平均值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>该页面还可对所计入的辉光扇区进行视觉分析。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>左侧方块显示能量值，右侧方块显示平衡值；实际数值按此顺序列在名称后的括号中。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>仅在一只手上有扇区的消化器官不计算平衡。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>此图依赖于出生日期，因为体力、情绪和智力这 3 种生物节律均根据该日期计算。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>如果卡片上没有出生日期，则不显示生物节律选项卡。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>每个周期都有各自的长度；请在图表上方选择预测的月份。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>3 个周期同时处于低谷的日子可能较为困难：此时应多加小心。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>口腔健康与身体其他部位之间的联系通常通过牙齿-器官图或经络图来说明。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>每颗牙齿都通过经络和神经系统与器官相联系。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>此类图表并非诊断工具，但器官的感染或失衡可能会在其对应的牙齿上表现出来。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>每颗牙齿在能量上都与一个器官或系统相联系。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>研究该图表有助于理解这些关系。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>根据中医及一些现代整合医学学科，椎骨、神经与穴位/经络相互关联。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>穴位与椎骨（神经学与节段理论）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>每个脊柱节段为特定的器官和组织提供神经支配。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>脊柱沿线的穴位反映其所属节段器官的状态。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>每块椎骨都与穴位和器官相联系。此选项卡将 Velmora 测得的器官能量与椎骨联系起来。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>能量标准值与其他选项卡相同。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>30 多年来对 Lumex 技术的研究与应用表明，绝大多数人的器官和系统能量状态都存在相似的偏差，而这些偏差与其生活方式直接相关。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>分析六个关键生活领域：饮食、睡眠作息、激素（性）活动、环境、体力活动（丹田状态）以及心理/意识状态。每个领域都与器官、系统及综合参数相关联。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>点击某个领域以查看其描述。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>下表列出了各生活领域的标准值：&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Velmora 中的九型人格</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>九型人格是一种人格类型学体系，它将人的性格分为九种不同类型，每种类型都有其核心动机、恐惧、欲望和行为模式。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>该词源自希腊语“ennea”（九）和“gramma”（图形）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>九种类型构成三个智能中心：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>情感（心）型：2、3、4；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>思维（脑）型：5、6、7；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>本能（腹）型：8、9、1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>分析侧重于第 1 至第 7 型这七种类型。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>保存能量场</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>（能量场）</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>（面积图）</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>（能量图）</translation>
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
        <translation>（生物节律）</translation>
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
        <translation>（阴阳）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的文件夹</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>（器官平衡）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>以下文件无法写入：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>（产品）</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>正在生成报告……</translation>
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
        <translation>音乐已保存到 %1。</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>(Conclusions)</source>
        <translation>（结论）</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+40"/>
        <location line="+22"/>
        <source>Save music</source>
        <translation>保存音乐</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>（音乐）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 文件 (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>根据该中心的对齐度生成音乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>根据该脉轮的对齐度生成音乐</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>无法生成音乐：缺少声音样本 %1。</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>图片已保存到文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>EnneagramParams</name>
    <message>
        <location filename="../../interpretation/enneagramparams.cpp" line="+12"/>
        <location line="+187"/>
        <source>Reformer</source>
        <translation>改革者</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+191"/>
        <source>Helper</source>
        <translation>助人者</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>成就者</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>个人主义者</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>探索者</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>热情者</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>和平者</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;第 1 型：改革者&lt;/b&gt;&lt;br&gt;&lt;br&gt;该类型与稳定和扎根的能量相关：坚实的根基给予改革者平静，使其能够追求秩序、公正与改进。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;第 2 型：助人者&lt;/b&gt;&lt;br&gt;&lt;br&gt;该类型与心之中心相关：其能量滋养着助人者对待他人时的温暖、关怀与慷慨。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;第 3 型：成就者&lt;/b&gt;&lt;br&gt;&lt;br&gt;该类型与个人力量中心相关：意志、目标，以及实现目标并因此获得认可的动力。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;第 4 型：个人主义者&lt;/b&gt;&lt;br&gt;&lt;br&gt;该类型与自我表达中心相关：需要找到自己的声音，展现自己的情感与独特性。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;第 5 型：探索者&lt;/b&gt;&lt;br&gt;&lt;br&gt;该类型与洞察中心相关：观察、理解，以及对解释世界如何运作的知识的探求。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;第 6 型：热情者&lt;/b&gt;&lt;br&gt;&lt;br&gt;该类型与愉悦和创造力的能量相关：好奇心、生活的喜悦，以及尝试新事物和新体验的愿望。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;第 7 型：和平者&lt;/b&gt;&lt;br&gt;&lt;br&gt;该类型与合一和精神安宁中心相关：接纳、和谐，以及调和人与观点的愿望。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>在失衡状态下，改革者变得刻板，对自己和他人吹毛求疵，压抑愤怒，担心犯错，难以放松。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>在失衡状态下，助人者为了被需要而付出，忽视自身需求，感到不被赏识，并可能变得占有欲强或爱干涉他人。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>在失衡状态下，成就者为成功和展示给他人的形象而活，过度工作，与自己的感受脱节，害怕失败。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>在失衡状态下，个人主义者沉溺于情绪和忧郁之中，觉得不被理解，嫉妒他人，纠结于自己所缺少的东西。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>在失衡状态下，探索者自我孤立，退缩到自己的思想中，吝于付出时间、精力和情感，回避行动。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>在失衡状态下，热情者精力分散，从一种享乐奔向另一种享乐，逃避痛苦和承诺，做事有始无终。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>在失衡状态下，和平者回避一切冲突，放弃自己的愿望，变得被动而固执，拖延重要的事情。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>在平衡状态下，改革者有原则而宽容，睿智而耐心，以平和的信念改善世界。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>在平衡状态下，助人者无私地爱，既关爱他人也照顾自己，帮助他人而不求回报。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>在平衡状态下，成就者真诚而高效，设定有价值的目标，并以身作则激励他人。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>在平衡状态下，个人主义者富有创造力且真诚，接纳自己，并将情感转化为有价值的东西。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>在平衡状态下，探索者敏锐而清晰，乐于分享知识，并自信地参与生活。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>在平衡状态下，热情者快乐而感恩，专注，能够从所做的事情中获得深深的满足。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>在平衡状态下，和平者平静而专注当下，能够维护自己，并轻松地将人们团结在一起。</translation>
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
        <translation>相对单位</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intensity</source>
        <translation>强度</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>最近扫描</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Send...</source>
        <translation>发送...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>发送给用户</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>按日期筛选</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>按类型筛选</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>剪切以粘贴到其他卡片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>粘贴扫描</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>输入以搜索……</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>输入文本……</translation>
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
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>删除扫描？</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>无标签</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>空标签</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>编辑标签...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>请输入要接收扫描的 %1 用户的登录名（LOGIN）。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>发送扫描时出错。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation>登录名无效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation>扫描已发送过。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>扫描已发送。</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>不是有效的扫描文件</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>加载扫描文件时出错。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>正在加载……</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>能量扫描</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>来自用户</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>创建时间（时长）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>已接收的扫描</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>单指扫描</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>前后对比</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>冥想扫描</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>返回值无效。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>导出选项</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>扇区</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>请至少选择一个参数和一个扇区</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>正在加载图像……</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>调整图像大小...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>复制图像到剪贴板</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>选择图像</translation>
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
        <translation>新闻</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>全部已读</translation>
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
        <translation>右耳、鼻、上颌窦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>颌部、右侧牙齿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、咽喉、喉、气管</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>颌部、左侧牙齿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上颌窦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区域（皮层）</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 颈椎区域</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸椎区域</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰椎区域</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>骶骨、前列腺</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆区域、前列腺</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区域</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>升结肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>横结肠</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸部区域、呼吸系统</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区域（血管）</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>脾脏</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+47"/>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Descending colon</source>
        <translation>降结肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>乙状结肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>直肠、前列腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+22"/>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>腹部区域</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>左心</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>空肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>右心</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>编辑图像</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>移除手指图像</translation>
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
        <translation>扇区</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>手指</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>内部面积</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>内部噪声 (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Norm area</source>
        <translation>归一化面积</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>外轮廓面积</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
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
        <translation>噪声水平</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>结束角度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner area</source>
        <translation>内部面积</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>内部噪声 (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>归一化面积</translation>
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
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>外轮廓面积</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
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
        <translation>起始轮廓索引</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>结束轮廓索引</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>右手无名指</translation>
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
        <translation>左手无名指</translation>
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
        <translation>无图像</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>能量场</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>面积图</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>能量图</translation>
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
        <translation>脉轮</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>多沙</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>牙齿</translation>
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
        <translation>生物节律</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>阴阳经络</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>器官与系统的功能状态</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>报告选项</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>无图像</translation>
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
        <translation>像素数</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Intensity</source>
        <translation>强度</translation>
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
        <translation>距离</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Inner contour</source>
        <translation>内轮廓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>外轮廓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>辉光宽度</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>返回值无效</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>请稍候……</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>刷新</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>标签 [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>按间隔添加标签</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>删除标签？</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>标签间隔</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>体力活动</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>营养</translation>
    </message>
    <message>
        <location line="-264"/>
        <location line="+9"/>
        <location line="+260"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Environment</source>
        <translation>环境</translation>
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
        <translation>作息</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>激素活动</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>身体（丹田）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>睡眠作息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>激素</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>体力活动领域反映下背部、骨盆区域和下丹田的状态，下丹田是身体汲取力量和耐力的中心。久坐、少走动以及缺乏规律锻炼会削弱这一区域以及经过该区域的能量循环。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>营养领域反映膳食的质量、数量和时间。加工食品、匆忙进食或晚间进食过晚、饮食不规律以及暴饮暴食都会加重消化器官的负担，夺走食物本应提供的能量。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>环境领域反映周围环境对身体的影响。室内空气污浊、灰尘、日照不足，以及长期暴露于各种设备和网络的电磁场中，是现代生活中常见的干扰因素。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>心理领域反映情绪负荷。工作和家庭中的压力、现代生活的快节奏以及信息泛滥使神经系统处于紧张状态，几乎没有休息和恢复的空间。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>作息领域反映睡眠和休息的质量。晚间的人造光、睡前使用手机和电脑屏幕以及不规律的日常节奏会影响入睡和睡眠深度。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>激素活动领域反映调节生长、代谢、情绪和生殖的激素的工作状况。压力、饮食不均衡、睡眠不足和年龄相关变化是其紊乱的常见原因。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;体力活动&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;运动是力量的源泉。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;日常活动&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;步行：&lt;/b&gt;每天至少快走 30 分钟。&lt;/li&gt;&lt;li&gt;&lt;b&gt;间歇：&lt;/b&gt;每坐一小时，起身活动几分钟。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;锻炼&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;核心与骨盆：&lt;/b&gt;每周进行两到三次下背部、腹部和髋部锻炼。&lt;/li&gt;&lt;li&gt;&lt;b&gt;呼吸：&lt;/b&gt;缓慢的腹式呼吸，将注意力引向下丹田。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;营养&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;吃什么、何时吃，决定了我们是什么样的人。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;食物质量&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鲜食物：&lt;/b&gt;优先选择蔬菜、水果、全谷物，少吃加工食品。&lt;/li&gt;&lt;li&gt;&lt;b&gt;饮水：&lt;/b&gt;白天饮用足量的洁净水。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;进餐节奏&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;规律：&lt;/b&gt;每天在固定时间进餐。&lt;/li&gt;&lt;li&gt;&lt;b&gt;晚间：&lt;/b&gt;最后一餐应在睡前两到三小时进行。&lt;/li&gt;&lt;li&gt;&lt;b&gt;平静：&lt;/b&gt;细嚼慢咽，进餐时不看屏幕。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;环境&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;我们周围的空间塑造着我们内在的能量。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;空气与光线&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;通风：&lt;/b&gt;每天给房间通风数次。&lt;/li&gt;&lt;li&gt;&lt;b&gt;日光：&lt;/b&gt;每天到户外活动，尽可能亲近大自然。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;设备&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;距离：&lt;/b&gt;让手机和路由器远离床铺。&lt;/li&gt;&lt;li&gt;&lt;b&gt;暂停：&lt;/b&gt;不需要时关闭设备。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;心理&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;平静是一种可以习得的能力。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;压力&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;放松：&lt;/b&gt;每天进行冥想或呼吸练习。&lt;/li&gt;&lt;li&gt;&lt;b&gt;优先事项：&lt;/b&gt;规划好一天，并留出休息时间。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;信息&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;限制：&lt;/b&gt;为浏览新闻和社交网络设定时间。&lt;/li&gt;&lt;li&gt;&lt;b&gt;交往：&lt;/b&gt;多与给予您支持的人相处。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;作息&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;良好的睡眠是美好一天的基础。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;晚间&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;屏幕：&lt;/b&gt;睡前一小时放下屏幕。&lt;/li&gt;&lt;li&gt;&lt;b&gt;光线：&lt;/b&gt;晚间调暗灯光，在黑暗中入睡。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;节律&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;规律作息：&lt;/b&gt;每天同一时间上床和起床，周末也不例外。&lt;/li&gt;&lt;li&gt;&lt;b&gt;早晨：&lt;/b&gt;醒来后尽快接触日光。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;激素活动&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;激素的平衡就是生命的平衡。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;支持&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;睡眠：&lt;/b&gt;保证充足睡眠，因为大多数激素遵循昼夜节律。&lt;/li&gt;&lt;li&gt;&lt;b&gt;饮食：&lt;/b&gt;避免摄入过多糖分，并摄入足够的健康脂肪和蛋白质。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;护理&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;压力：&lt;/b&gt;减轻会扰乱整个激素系统的慢性压力。&lt;/li&gt;&lt;li&gt;&lt;b&gt;检查：&lt;/b&gt;如不适持续存在，请由医生检查您的激素水平。&lt;/li&gt;&lt;/ul&gt;</translation>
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
        <translation>生活方式领域</translation>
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
        <translation>中间</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Do you want to quit %1?</source>
        <translation>要退出 %1 吗？</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>用户名</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>登录</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>无需连接？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>离线工作</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>删除我的账户</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>此桌面系统没有密钥存储，因此无法在此记住密码：只能记住登录名。</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>无法初始化数据源。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>设置文件中的 service/logindatakey 设置不是 64 位十六进制数。请更正或删除该设置后再登录。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>您正在使用旧版本的 %1 软件。请更新您的 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>服务拒绝了登录（代码 %1）。</translation>
    </message>
</context>
<context>
    <name>LonePlotScaleDialog</name>
    <message>
        <location filename="../../display/loneplotscaledialog.ui" line="+14"/>
        <source>Y Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Manual scale</source>
        <translation>手动刻度</translation>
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
        <translation>电池</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>风扇开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>风扇超时</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>黑电平 [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>增益 [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>放电能量 [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>频率，x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>功率级别 [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>提前量</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>线缆</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>风扇开启</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>风扇超时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>左侧裁切</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>我的账户</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>保存调试信息...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Received</source>
        <translation>已接收</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>上传离线扫描</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>已录制的视频</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>跟踪器</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>查看调试信息...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>调节设备</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>打开文件...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 文件 (*.vdf);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>请停止扫描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>上传过程中无法关闭。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>保存调试信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Zip 文件 (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>正在保存调试信息</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待。这可能需要一些时间。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 有新版本可用（&lt;b&gt;%2&lt;/b&gt;）。是否立即下载并安装？</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>无法启动更新程序 %1。</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>全部打印</translation>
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
        <translation>增大 X 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>减小 X 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>保存所选内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>将所选内容保存到新文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>增大 Y 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>减小 Y 轴刻度</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>打印所选内容</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>文件已被修改。
是否保存更改？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>剪切所选内容？</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>每个区域都与其前面等长的一段（即其背景）进行检验。若该段开始于记录之前，则当记录内的部分至少有 %1 个点时，区域与该部分进行检验（其点数列在区域点数之后），否则不进行检验（–）。</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–：双样本检验不可用（其模块缺失或与本程序版本不符）。</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>请在影响区域和背景区域的开始和结束处放置标签。计算后将评估上述区域之间的统计差异。使用鼠标右键添加标签。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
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
        <translation>增大 X 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+31"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Decrease X scale</source>
        <translation>减小 X 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>增大 Y 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>减小 Y 轴刻度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.cpp" line="+61"/>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>End</source>
        <comment>end of a time range</comment>
        <translation>结束</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>环境类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>对人的影响</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>环境活性水平，相对单位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活性 / 地质病理性压力</translation>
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
        <translation>急剧减缓，吸取能量</translation>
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
        <translation>减缓新陈代谢，使人平静</translation>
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
        <translation>睡眠、恢复能量、休闲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>维持正常功能活动</translation>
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
        <translation>工作、体育活动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>激活新陈代谢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>过度活跃</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>过度激活，快速耗竭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>76-100</source>
        <translation>76-100</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chaotic changes of stress level</source>
        <translation>压力水平混乱变化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>点数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Deviation S</source>
        <translation>偏差 S</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+61"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>Student t 检验</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>Mann-Whitney U 检验</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>环境活性水平</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>相对单位</translation>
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
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>编辑标签</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>全部打印</translation>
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
        <translation>增大 X 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+45"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Decrease X scale</source>
        <translation>减小 X 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>到开头</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>保存所选内容</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>将所选内容保存到新文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>增大 Y 轴刻度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>减小 Y 轴刻度</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>打印所选内容</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>统计</translation>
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
        <translation>云图</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>文件已被修改。
是否保存更改？</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>剪切所选内容？</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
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
        <translation>面积</translation>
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
        <translation>强度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>r.u.</source>
        <translation>相对单位</translation>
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
        <translation>面积偏差</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>平均面积</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>个人的自我实现水平。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>自信的人无需向自己或任何人证明自己的价值。或者此人有一个具体目标：展示自己作为专业人士或作为个人的价值。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>此人需要在社会中实现或展示自己，并且在太多的人和场合面前感到需要证明自己。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>此人非常缺乏安全感，担心别人如何看待自己。&lt;br&gt;或者此人由于生活中的具体变化或心理生理性焦虑加剧而处于恐慌状态。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>此人处于抑郁状态或极度疲惫，以至于不在乎别人怎么看待自己。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会自我认知的稳定性，社会环境的舒适度。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>此人处于放松状态。他/她信任生活，或专注于改善自身舒适度的一个具体目标。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>此人有若干同等重要的舒适与安全方面的任务：计划和优先事项不断变化，对如何改善舒适度心存疑虑。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>此人正经历与以下因素相关的压力：&lt;br&gt;- 失去安全感；&lt;br&gt;- 生活中的重大变化；&lt;br&gt;- 心理情绪障碍。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>此人感到疲惫，可能在心理情绪上已经耗竭，没有精力改善舒适度或人际关系；他/她在等待时机。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>需要积极、友好的外部氛围：工作空间、物质创造，或周围环境的全面改变。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>需要为自己和亲人营造舒适环境，或需要独处，或需要与亲人的身体接触（拥抱等）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>情境控制。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>要么此人生活中同时发生了太多变化，要么已失去对局面的控制，正在寻找解决办法。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>此人处于恐慌状态：&lt;br&gt;- 由于非理性的恐惧；&lt;br&gt;- 由于显著改变其生活、且无法控制的不利事件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>此人感到疲惫，可能在心理情绪上已经耗竭。无法进行情境控制。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>情绪不稳定性。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>此人对情感交流感到满意。或者情感集中在一个具体对象上。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>要么此人性格属于灵活型，要么同时有多个情感对象，感情尚未确定。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>此人由于以下原因处于严重压力、恐慌和不稳定的心理情绪状态：&lt;br&gt;- 急性压力；&lt;br&gt;- 长期压力；&lt;br&gt;- 疾病；&lt;br&gt;- 对药物或兴奋剂的反应。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>此人感到疲惫，可能处于抑郁状态，因此无法表达情感，也不寻求他人的支持或关注。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>要么此人的工作领域与关怀、爱和对外界的同理心有关（护理类职业），要么此人对家庭以外的人怀有爱心。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>有一些特定的亲近之人，此人对他们倾注全部感情，并期待得到温暖的回应。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>沟通准备度。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>此人处于和谐、良好的状态。没有沟通的需要，或者专注于一项沟通任务。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>要么此人在沟通需要与尚未准备好沟通之间存在冲突。要么缺乏沟通，而职业或性格类型又需要沟通，或者没有优先次序。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>要么此人在沟通需要与尚未准备好沟通之间存在强烈冲突，要么处于恐慌或震惊之中、长期承受压力或处于慢性疲劳状态。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>此人非常疲惫，可能在心理情绪上已经耗竭，尚未准备好进行沟通。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>要么只需要与亲近的人沟通（不愿与陌生人交流），要么需要与某个亲近的人沟通或讨论特定话题。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>意识与潜意识的平衡。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>此人处于和谐、平静的状态：没有焦虑，也没有需要依靠直觉的决定。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>要么此人因感觉到危险却无法确定其来源而焦虑。要么令人不安的事物太多，或此人缺乏安全感。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>要么此人对某一特定对象怀有非理性恐惧，要么执着于一个必须在缺乏数据的情况下做出的决定，或者只是需要休息。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>专注于需要预判事态发展，或在与社会或工作任务相关的不确定条件下做出决策（管理者、分析师、投资者、救援人员）。</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>此人需要在社会领域展示自己作为专业人士或领导者的能力。这通常伴随着新工作或新职位、新学校或新团队。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>或者需要向自己证明某事。此人对自己要求很高，或希望向亲近的人证明自己的价值。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>此人与自己和世界和平相处。不需要控制，或者此人在控制某一个具体情境。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>需要在社会中进行管理和控制。这源于职务职责，或源于希望控制自己力所不及的事情。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>需要在家庭中进行管理和控制。此人强迫他人，或凭意志力把事情办成。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>需要与社会沟通。这源于职务职责或情境需要。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>此人可能容易发生惊恐发作。焦虑状态不稳定，或性格极易受影响。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>专注于需要预判事态发展，或在与个人目标相关的不确定条件下做出决策。这也可能是对亲近之人的直觉感应。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>智力专注水平。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>此人处于和谐、精力充沛的状态。他/她没有进行智力活动，或专注于一项任务或一个宏大构想。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>要么此人天性非常活跃，无法长时间专注于一项任务。要么有多项同等重要的智力任务。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>此人处于注意力涣散、心不在焉的状态，原因是：&lt;br&gt;- 压力或恐慌；&lt;br&gt;- 疾病；&lt;br&gt;- 药物；&lt;br&gt;- 疲劳且伴有紧急任务。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>此人非常疲惫，无法进行智力活动。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>需要为业务或具有社会重要性的目的而在智力上专注于某项任务。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>需要为个人目的而在智力上专注于某项任务，或某项使命令此人兴奋。</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>心理动力水平</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>心理动力稳定：神经系统稳定、坚实。此人处于和谐、满足的状态，或专注于一个目标。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>心理动力灵活。可能原因：&lt;br&gt;- 许多小任务；&lt;br&gt;- 任务过多；&lt;br&gt;- 若干中等重要的任务；&lt;br&gt;- 精神或身体疲劳。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>心理动力不稳定。高度不稳定性。神经系统较弱。此人非常紧张，动机跳跃，焦虑程度高或陷入恐慌。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>神经动力学特征</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>此人处于平衡状态。他/她能轻松完成任何熟悉的任务。既能胜任积极主动的活动，也能胜任需要专注的活动。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>兴奋过程占优势</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>此人处于过度活跃和强烈的情绪兴奋状态。目前无法进行有条不紊、细致的工作；高强度的体力活动有帮助。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>此人容易调动起来——能轻松开始行动。积极的任务比安静的任务更容易完成，活动身体有助于集中注意力。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>抑制过程占优势</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>此人处于高度抑制状态。这可能是冥想或深度专注状态，也可能是严重疲劳；轻度体力活动和按摩有帮助。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>此人倾向于需要高度专注和勤勉的静态活动。他/她在安静环境中工作效果最好，需要时间调动状态；轻度热身有帮助。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>校准数据不存在或已过期。请进行校准。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Environment</source>
        <translation>环境</translation>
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
        <translation>导入</translation>
    </message>
    <message>
        <location line="-457"/>
        <location line="+724"/>
        <location filename="../../scan/newexpwidget.cpp" line="+735"/>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>设置...</translation>
    </message>
    <message>
        <location line="-612"/>
        <source>Add label</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>全屏</translation>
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
        <translation>&lt;b&gt;请稍候。正在评估背景。&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>将&lt;b&gt;右手拇指（1R）&lt;/b&gt;放在电极上。&lt;br /&gt;&lt;br /&gt;然后按&lt;b&gt;扫描&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>请稍候……</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>自动清洁</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>清洁</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>椭圆上移</translation>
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
        <translation>压力扫描</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将&lt;b&gt;右手拇指&lt;/b&gt;放在设备镜头上，然后按空格键或点击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>单指扫描</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>请选择要扫描的手指</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将手指放在设备镜头上，然后按空格键或点击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>连续扫描</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../scan/newexpwidget.cpp" line="+417"/>
        <source>Interval</source>
        <translation>间隔</translation>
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
        <translation>重置</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>将金属圆柱插入设备镜头窗口，然后点击&lt;b&gt;开始&lt;/b&gt;。校准前请用干布清洁玻璃表面。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>图像预览</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>选择设备</translation>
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
        <translation>校准</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>离线模式下无法计算和显示结果。请离线进行 Tolvane 扫描，然后登录 %1 软件查看结果。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将物品放在设备镜头上，然后按空格键或点击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>请耐心等待。这可能需要一些时间。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>找不到您的 %1 设备！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>请立即将设备连接到计算机。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>校准失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>请检查金属圆柱的位置以及校准线两端的接触情况，然后重试。如果再次出现此消息，请联系您的经销商。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>正在准备结果</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>正在重新计算手指</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>请取出金属圆柱插件，给玻璃电极周围区域通风，然后将金属圆柱插件放回。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>下一周期将在 %n 秒后开始</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>选择包含手指图像的文件夹</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>扫描完成。请点击&lt;b&gt;分析&lt;/b&gt;提交。</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>请等待 %n 秒……</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>无法将记录发送到服务器。记录已保存在本计算机上，稍后可在&lt;b&gt;上传&lt;/b&gt;页面发送。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>计算数据时出错。请重试。</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>风扇 (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>将&lt;b&gt;%1&lt;/b&gt;放在设备镜头上，然后按空格键或点击&lt;b&gt;扫描&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>停止扫描？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>尚未记录任何内容。是否停止扫描且不保留结果？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>请输入标签</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>更换当前手指并重新计算？</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>移除手指图像？</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>无图像</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>校准完成。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>设备已重置。</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>无需校准</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>要取消本次连续扫描吗？已拍摄的图像将被丢弃。</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>有一张已保存的图像无法测量，因此本次连续扫描中缺少它的点。</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>还需%1张图像，才能点击&lt;b&gt;分析&lt;/b&gt;。</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>新扫描</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>离线模式</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. 输入人员或环境名称：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>请严格按照您账户中的信息输入现有用户的姓名、出生日期和性别。如果在“离线工作”字段中输入的是新用户的信息，则下次登录时将自动创建新的档案。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>开始输入文本……</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>2. Choose scan type:</source>
        <translation>2. 选择扫描类型：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>压力扫描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>单指扫描</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>导入旧数据</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>输入扫描或地点名称：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>扫描已保存。要查看结果，请登录软件并点击&lt;b&gt;上传&lt;/b&gt;。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>请停止扫描。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>图片已保存到文件夹 %1。</translation>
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
        <translation>另存为图片</translation>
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
        <translation>保存所有图片</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+52"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>图像 %1</translation>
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
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <source>(statistics)</source>
        <translation>（统计）</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Select a directory to save the pictures</source>
        <translation>选择保存图片的文件夹</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
</context>
<context>
    <name>OneFingerStatPlot</name>
    <message>
        <location filename="../../plot/onefingerstatplot.cpp" line="+37"/>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>Organs and systems names</name>
    <message>
        <location filename="../../interpretation/organnames.cpp" line="+9"/>
        <source>Abdominal zone</source>
        <translation>腹部区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>肾上腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>阑尾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>盲肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>尖牙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>尖牙（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>尖牙（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>尖牙（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>心血管系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>大脑区域（皮层）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>大脑区域（血管）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>尾骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盆区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盆区域、前列腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>结肠 - 升结肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>结肠 - 降结肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>结肠 - 乙状结肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>结肠 - 横结肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>消化系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>十二指肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上颌窦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>内分泌系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>中切牙（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>侧切牙（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>中切牙（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>第一磨牙（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>第一磨牙（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>第一磨牙（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>第一磨牙（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一前磨牙（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一前磨牙（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一前磨牙（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一前磨牙（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>胆囊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>头部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>心脏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>垂体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>下丘脑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>回肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>免疫系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>切牙（左下中切牙）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>切牙（左下侧切牙）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>切牙（右下中切牙）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>颌部、牙齿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>空肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>卡法（Kapha）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>肾脏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>左眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>左肾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>肝脏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>乳腺（女性）、呼吸系统</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>肌肉骨骼系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>神经系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>胰腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>胰腺、脾脏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>皮塔（Pitta）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>垂体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>前列腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>前列腺（男性）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>直肠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>呼吸系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>呼吸系统（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>呼吸系统（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>右眼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>右肾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>骶骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>骶骨、前列腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>侧切牙（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>侧切牙（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>第二磨牙（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>第二磨牙（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>第二磨牙（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>第二磨牙（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二前磨牙（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二前磨牙（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二前磨牙（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二前磨牙（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 颈椎区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰椎区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸椎区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>脾脏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>脾脏、胰腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三磨牙（智齿）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>胸部区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>胸部区域（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>胸部区域（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>咽喉、喉、气管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>泌尿生殖系统</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖系统（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖系统（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>瓦塔（Vata）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>膀胱经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>胆经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>大肠经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>小肠经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>胃经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>三焦经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>心经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>肾经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>肝经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>肺经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>心包经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>脾经（阴）</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>心经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 心血管系统&lt;br /&gt;- 大脑皮层&lt;br /&gt;- 下丘脑和垂体&lt;br /&gt;- 自主神经器官&lt;br /&gt;- 汗液与嗅觉&lt;br /&gt;- 活动最旺盛时段 11-13 时，最低时段 23-1 时&lt;br /&gt;&lt;!-- sep --&gt;心经主血脉，藏神：主管意识、记忆、思维和睡眠，其华在面，开窍于舌。&lt;br /&gt;&lt;b&gt;身体失衡：&lt;/b&gt;心悸、胸痛、气短、手冷、盗汗、睡眠不安、咽喉干燥。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;焦虑、易激动、缺乏喜悦、烦躁不安、难以表达爱意和与他人建立联系。&lt;br /&gt;平衡状态下，此人平静愉悦，思维清晰，睡眠良好，乐于与他人建立温暖的关系。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>肺经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 津液与气的运行&lt;br /&gt;- 通过肺和皮肤排出毒素和痰液&lt;br /&gt;- 皮肤和毛发的状况&lt;br /&gt;- 副交感神经系统的一部分&lt;br /&gt;- 活动最旺盛时段 3-5 时，最低时段 15-17 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;咳嗽、经常感冒、气短、皮肤干燥或易受刺激、声音低弱、稍一用力即出汗。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;悲伤、沉溺于哀伤、空虚感、难以放下过去。&lt;br /&gt;平衡状态下，呼吸自如深长，皮肤洁净，能够从容地接受变化与失去。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>肝经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 新陈代谢与再生&lt;br /&gt;- 身体的能量平衡&lt;br /&gt;- 血流与藏血&lt;br /&gt;- 筋与韧带&lt;br /&gt;- 眼睛与皮层下脑的一部分&lt;br /&gt;- 活动最旺盛时段 1-3 时，最低时段 13-15 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;头痛、肌肉和筋腱紧张、眼睛疲劳或干涩、消化不适、月经不调、夜间醒来。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;易怒、愤怒、急躁、挫败感、情绪突变。&lt;br /&gt;平衡状态下，此人灵活变通，能够轻松地计划和决策，并以耐心面对障碍。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>脾经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 食物的消化与吸收&lt;br /&gt;- 水谷精气的输布&lt;br /&gt;- 津液的运化&lt;br /&gt;- 血液与肌肉&lt;br /&gt;- 合成代谢激素&lt;br /&gt;- 活动最旺盛时段 9-11 时，最低时段 21-23 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;腹胀、食欲不振或嗜食甜食、大便溏薄、四肢沉重、饭后疲倦、水肿。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;忧虑、思虑过度、想得太多、倾向于照顾他人而忽视自己。&lt;br /&gt;平衡状态下，消化良好，肌肉结实，此人思维务实，内心安定。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>肾经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 泌尿生殖功能&lt;br /&gt;- 骨骼与神经组织&lt;br /&gt;- 生殖&lt;br /&gt;- 左侧经络更多与水液平衡相关，右侧经络更多与激素功能相关&lt;br /&gt;- 活动最旺盛时段 17-19 时，最低时段 5-7 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;腰膝疼痛、尿频、足冷、耳鸣、容易疲劳、骨质脆弱。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;恐惧、缺乏安全感、意志力不足、精疲力竭感。&lt;br /&gt;平衡状态下，此人耐力充沛、意志坚定，有安全感，并保持良好的能量储备。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>心包经（阴）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 心血管系统的调节&lt;br /&gt;- 合成代谢过程&lt;br /&gt;- 血管状况&lt;br /&gt;- 活动最旺盛时段 19-21 时，最低时段 7-9 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;胸闷、心律不齐、血压波动、手心发热、血液循环不良。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;脆弱、对他人封闭自己、难以信任他人、情绪反应过度。&lt;br /&gt;平衡状态下，此人能保护内心而不封闭内心，在人际关系中保持健康的界限。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>小肠经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 十二指肠和小肠内的消化&lt;br /&gt;- 水分吸收&lt;br /&gt;- 交感神经系统的一部分&lt;br /&gt;- 活动最旺盛时段 13-15 时，最低时段 1-3 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;腹痛、食物吸收不良、颈肩紧张、听力不适。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;困惑、难以分清主次、优柔寡断。&lt;br /&gt;平衡状态下，此人判断清晰，善于梳理各种印象，能从食物和经历中汲取有益的部分。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>大肠经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>五行：金&lt;br /&gt;主管：&lt;br /&gt;- 排出废物和黏液&lt;br /&gt;- 参与泌尿生殖系统的工作&lt;br /&gt;- 活动最旺盛时段 5-7 时，最低时段 17-19 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;便秘或腹泻、腹胀、皮疹、牙痛、肩臂疼痛。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;执着于事物、人和旧习惯，固执僵化，爱挑剔。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>胆经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>五行：木&lt;br /&gt;主管：&lt;br /&gt;- 胆囊功能&lt;br /&gt;- 皮层下脑的一部分&lt;br /&gt;- 活动最旺盛时段 23-1 时，最低时段 11-13 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;太阳穴部位头痛、口苦、脂肪消化不良、髋部和两胁僵硬。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;优柔寡断、怨恨、缺乏行动的勇气。&lt;br /&gt;平衡状态下，此人决策迅速，行事勇敢且判断力良好。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>胃经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>五行：土&lt;br /&gt;主管：&lt;br /&gt;- 胃的功能&lt;br /&gt;- 结缔组织的代谢&lt;br /&gt;- 活动最旺盛时段 7-9 时，最低时段 19-21 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;烧心、恶心、嗳气、食欲过旺或不振、上腹部疼痛。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;忧虑、紧张、不满足、需要从食物中寻求安慰。&lt;br /&gt;平衡状态下，消化规律，此人感到得到滋养且心满意足。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>三焦经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>五行：火&lt;br /&gt;主管：&lt;br /&gt;- 能量的获取与分配&lt;br /&gt;- 分解代谢过程&lt;br /&gt;- 激素系统&lt;br /&gt;- 活动最旺盛时段 21-23 时，最低时段 9-11 时&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;体温调节紊乱、水肿、激素波动、免疫力低下、耳部不适。&lt;br /&gt;平衡状态下，上焦、中焦和下焦协调运作，温热与津液分布均匀。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>膀胱经（阳）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>五行：水&lt;br /&gt;主管：&lt;br /&gt;- 与肾脏协同工作&lt;br /&gt;- 活动最旺盛时段下午 3 点至 5 点&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体失衡：&lt;/b&gt;尿频或尿痛、沿脊柱的背痛、颈部僵硬、后脑部头痛。&lt;br /&gt;&lt;b&gt;情绪失衡：&lt;/b&gt;烦躁不安、嫉妒、耿耿于怀旧怨、害怕未来。&lt;br /&gt;平衡状态下，此人轻松自在，能够适应变化，并在一天中保持稳定的能量流动。</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>常规</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>信息</translation>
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
        <translation>页面大小</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>页边距</translation>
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
        <translation>页码</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>显示页码</translation>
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
        <translation>居中</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>加载</translation>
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
        <translation>宽度</translation>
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
        <translation>页脚</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm（%3x%4 英寸）</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 英寸</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>选择图像</translation>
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
        <translation>显示原始图像</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>能量扫描分析</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>（参数）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>（能量扫描分析）</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>多沙</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>牙齿</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>九型人格</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>请至少勾选一个选项</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>多沙</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>器官与系统</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>手指与扇区</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>推荐产品</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>列表为空</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>更新程序</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;文件名&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;姓名&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性别&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;出生日期&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;创建时间&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;修改时间&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;常规&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;用户信息&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;添加备注&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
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
        <translation>磁盘可用空间不足</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 需要更多可用空间。请删除旧的或不需要的文件以释放磁盘空间。

可用空间 %2（%3）</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>无法将表格写入所选文件。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>无法启动网页浏览器。地址为：</translation>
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
        <translation>字节</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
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
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location filename="../../app/appengine.cpp" line="+8"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>放弃</translation>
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
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>长边装订</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>短边装订</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>双面打印</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>选择...</translation>
    </message>
</context>
<context>
    <name>RColorPickerPopup</name>
    <message>
        <location filename="../../widgets/rcolorpickerpopup.cpp" line="+66"/>
        <source>Standard</source>
        <translation>标准</translation>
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
        <translation>设备已连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>设备已断开</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>正在连接主机</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>已建立远程连接</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>远程连接已关闭</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>连接错误：%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>读取字节…… %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>写入字节…… %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>正在设置图像处理参数……</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>图像处理参数被拒绝</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>无法连接调节中继服务器。程序会继续尝试，但间隔会越来越长。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_cn.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_cn.html</translation>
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
        <translation>图像宽度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>图像高度</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>保持比例</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>调整图像大小</translation>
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
        <translation>服务繁忙，请稍后再试。</translation>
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
        <translation>无法在服务器上创建扫描，请联系管理员。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>连接服务器出错。
请检查网络连接。</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>无法在此计算机上保存手指图片。请释放一些磁盘空间，然后重新扫描该手指。</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>无法写入此次扫描的视频，该视频不会保留。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>从列表中选择：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>已选设备：
%1（%2）</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>请选择合适的设备</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>输入文件夹名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>请选择有效的文件夹</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../mainwindow/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>大工具栏图标</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>脉轮</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>神经中枢</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>彩色视图</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>简单视图</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>曲线图参数</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>字号</translation>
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
        <translation>精度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>显示秒</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>显示数据点</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>主选项卡</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>比较选项卡</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>标签颜色</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>选中颜色</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>分享图片</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>链接</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>请输入电子邮件地址</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>请输入收件人电子邮件地址。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>电子邮件地址无效。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>分享出错。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>消息已发送。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>对话框</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+82"/>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>小型编辑器窗体</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>居中</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>选择字体</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>生活方式</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>列表为空</translation>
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
        <translation>出生日期</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>日期范围：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>参数</translation>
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
        <translation>压力</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>生物节律</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>体力周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>情绪周期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>智力周期</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>调节设备</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>未上传</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>正在上传……</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>离线扫描</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>连接服务器出错。请检查网络连接。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>保存文件 %1 时出错</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>删除扫描？</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>加载文件 %1 时出错</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>登录名或密码无效。请重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>扫描数据有误，无法计算。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>无法在此计算机上存储 %1 的图像。请释放一些磁盘空间后重试。</translation>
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
        <translation>能量扫描分析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>全面扫描</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>压力测试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>单指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>环境</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>图像</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>总体</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>导出帧</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>正在导出帧，请稍候</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>选择保存视频的文件夹</translation>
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
        <translation>以下视频无法保存到 %1：
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>导出文件“%1”的帧时出错</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>删除文件？</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>文件总数：&lt;b&gt;%1&lt;/b&gt;（&lt;b&gt;%2&lt;/b&gt;）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>可用空间：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 文件 (*.vdf);;所有文件 (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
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
        <translation>查看手指</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>另存为图片</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>显示原始图像</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>能量调色板</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>对比度调色板</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>显示扇区</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>显示轮廓</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>椭圆尺寸</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>内圆半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../../windows/detail/viewfingerwindow.cpp" line="+627"/>
        <source>Area (C)</source>
        <translation>面积 (C)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy (C), ×10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>能量 (C)，×10&lt;sup&gt;-2&lt;/sup&gt; 焦耳</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>平均辉光强度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>内部噪声</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>内部噪声，%</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>内轮廓长度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>内轮廓半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>外轮廓长度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>外轮廓半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>熵系数</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>形状系数</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>光谱参数</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Maximum intensity</source>
        <translation>最大强度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Minimum intensity:</source>
        <translation>最小强度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Mean intensity:</source>
        <translation>平均强度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Peak intensity:</source>
        <translation>峰值强度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>光谱宽度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>直方图位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>强度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>像素数：</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>芯片 ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>黑电平</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>放电能量</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>功率级别</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>提前量</translation>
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
        <translation>光谱</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>等值线</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>所有扇区</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>完整图像</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>保存手指图片</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG 文件 (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面积&lt;/b&gt; - 被测对象产生的光量子数量，以计算机单位（像素）表示。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面积 (C)&lt;/b&gt; - 面积或 Tessagram 辉光与校准圆柱辉光面积之比（针对扇区或完整图像）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;归一化面积 &lt;/b&gt;- Tessagram 面积与内椭圆面积之比。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;强度&lt;/b&gt; - 光发射的平均能量，以计算机单位表示。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部噪声&lt;/b&gt; - Tessagram 内轮廓中的光量，表征机体的活动状态。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;能量&lt;/b&gt; - 光的能量，单位为 10&lt;sup&gt;-2&lt;/sup&gt; 焦耳。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;能量 (C)&lt;/b&gt; - 按扇区角度大小校正后的能量。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（熵系数）&lt;/b&gt; - Tessagram 外轮廓与内轮廓之比。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC（形状系数）&lt;/b&gt; - 按公式计算：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S，其中 L 为 Tessagram 外轮廓长度，S 为 Tessagram 面积。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>扇区或完整图像计算参数的标准值。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>能量 (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>非常低</translation>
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
        <translation>查看日志</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>输入以搜索……</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>向前搜索</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>向后搜索</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>全字匹配</translation>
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
        <translation>阳</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yin</source>
        <translation>阴</translation>
    </message>
</context>
<context>
    <name>cardEditDialog</name>
    <message>
        <location filename="../../cards/cardeditdialog.ui" line="+9"/>
        <source>Add Person</source>
        <translation>添加人员</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Birthday</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>编辑人员</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>删除标签？</translation>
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
        <translation>编辑标签</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>请输入名称</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>请检查以下手指蓝线的垂直位置：%1。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>部分手指辉光被截断！请将以下手指移近图像框的中心：%1。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left and right</source>
        <translation>左手和右手</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>左手</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>right</source>
        <translation>右手</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that both fingers are positioned correctly - sizes of the images are too different.</source>
        <translation>请确认两根手指的位置均正确——图像大小相差过大。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>请确认“%1”和“%2”的按压力度相同且位置正确——图像大小相差过大。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>请检查双手手指在电极上的按压力度和位置是否正确。拇指内切椭圆的大小不应小于其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>请检查左手手指在电极上的按压力度和位置是否正确。拇指内切椭圆的大小不应小于其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>请检查右手手指在电极上的按压力度和位置是否正确。拇指内切椭圆的大小不应小于其他手指。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>请检查双手的食指、中指和无名指在电极上的按压力度和位置是否正确。内切椭圆的大小应基本相等。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>请检查左手的食指、中指和无名指在电极上的按压力度和位置是否正确。内切椭圆的大小应基本相等。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>请检查右手的食指、中指和无名指在电极上的按压力度和位置是否正确。内切椭圆的大小应基本相等。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>请检查双手手指在电极上的按压力度和位置是否正确。小指内切椭圆的大小不应大于其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>请检查左手手指在电极上的按压力度和位置是否正确。小指内切椭圆的大小不应大于其他手指。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>请检查右手手指在电极上的按压力度和位置是否正确。小指内切椭圆的大小不应大于其他手指。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>父目录</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>详情视图</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
您想要替换它吗？</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>显示隐藏文件(&amp;H)</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近位置</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
</context>
</TS>
