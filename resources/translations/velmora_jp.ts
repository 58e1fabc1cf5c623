<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddLabelDialog</name>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.ui" line="+6"/>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> hour</source>
        <translation> 時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> minute</source>
        <translation> 分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> second</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/addlabeldialog.cpp" line="+74"/>
        <source>Edit label</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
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
        <translation>ストレス</translation>
    </message>
    <message>
        <location line="-473"/>
        <location line="+474"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+14"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="-472"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Left energy domination</source>
        <translation>左側エネルギー優位</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+5"/>
        <source>Right energy domination</source>
        <translation>右側エネルギー優位</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../interpretation/analysisparams.cpp" line="+20"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+24"/>
        <source>Resilience</source>
        <translation>レジリエンス</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/analysisparams.cpp" line="-5"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="+5"/>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
    <message>
        <location line="+434"/>
        <source>Energy L</source>
        <translation>エネルギー 左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy R</source>
        <translation>エネルギー 右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor L</source>
        <translation>形状係数 左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form factor R</source>
        <translation>形状係数 右</translation>
    </message>
    <message>
        <location filename="../../interpretation/analysisparams.cpp" line="-10"/>
        <source>Left disbalance organs count</source>
        <translation>左側の不均衡臓器数</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Right disbalance organs count</source>
        <translation>右側の不均衡臓器数</translation>
    </message>
    <message>
        <location line="+15"/>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-19"/>
        <source>Balance Sympathetic/Parasympathetic</source>
        <translation>交感神経/副交感神経バランス</translation>
    </message>
</context>
<context>
    <name>AnalysisZonesList</name>
    <message>
        <location filename="../../interpretation/analysiszoneslist.cpp" line="-23"/>
        <source>Low</source>
        <comment>Stress</comment>
        <translation>低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Stress</comment>
        <translation>最適</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased</source>
        <comment>Stress</comment>
        <translation>やや高い</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <comment>Stress</comment>
        <translation>高い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Stress</comment>
        <translation>非常に高い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Excessive</source>
        <comment>Stress</comment>
        <translation>過剰</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Low</source>
        <comment>Energy</comment>
        <translation>低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy</comment>
        <translation>低下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Energy</comment>
        <translation>亢進</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Energy</comment>
        <translation>高い</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+8"/>
        <source>High</source>
        <comment>Disbalance energy</comment>
        <translation>高い</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>Medium</source>
        <comment>Disbalance energy</comment>
        <translation>中程度</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Optimal</source>
        <comment>Disbalance energy</comment>
        <translation>最適</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Low</source>
        <comment>Resilience</comment>
        <translation>低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Resilience</comment>
        <translation>最適</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Low</source>
        <comment>Energy reserve</comment>
        <translation>低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Energy reserve</comment>
        <translation>低下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Averaged</source>
        <comment>Energy reserve</comment>
        <translation>平均的</translation>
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
        <translation>高い</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <comment>Doshas</comment>
        <translation>低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowered</source>
        <comment>Doshas</comment>
        <translation>低下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <comment>Doshas</comment>
        <translation>最適</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened</source>
        <comment>Doshas</comment>
        <translation>亢進</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <comment>Doshas</comment>
        <translation>高い</translation>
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
        <translation>%1 から設定を読み込めませんでした。プログラムは既定の設定で続行し、ファイルはそのまま残します。これ以降の変更は保存されません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The settings could not be saved to %1. Changes made now are lost when the program ends.</source>
        <translation>設定を %1 に保存できませんでした。今行った変更はプログラムの終了時に失われます。</translation>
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
        <translation>エネルギービュー詳細</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Hover over each energy view image to select an organ or system to view.</source>
        <translation>各エネルギービュー画像にカーソルを合わせると、表示する臓器または系統を選択できます。</translation>
    </message>
</context>
<context>
    <name>AuraSector</name>
    <message>
        <location filename="../../document/aurasector.cpp" line="+19"/>
        <source>%1 (sector: %2)</source>
        <translation>%1（セクター：%2）</translation>
    </message>
</context>
<context>
    <name>AuraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/aurawidget_p.cpp" line="+378"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>BAWindow</name>
    <message>
        <location filename="../../windows/comparison/bawindow.ui" line="+44"/>
        <location filename="../../windows/comparison/bawindow.cpp" line="+179"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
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
        <translation>画像として保存</translation>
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
        <translation>チャクラ</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>See balanced view</source>
        <translation>バランス表示を見る</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+1"/>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/bawindow.cpp" line="-161"/>
        <source>Before - %1</source>
        <translation>前 - %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>After - %1</source>
        <translation>後 - %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Hover over each Chakra to see description</source>
        <translation>各チャクラにカーソルを合わせると説明が表示されます</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+4"/>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>(chakras)</source>
        <translation>（チャクラ）</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Compare fields</source>
        <translation>フィールドの比較</translation>
    </message>
</context>
<context>
    <name>BalanceWidget</name>
    <message>
        <location filename="../../reports/balancewidget.cpp" line="+39"/>
        <location line="+13"/>
        <location line="+20"/>
        <source>All systems</source>
        <translation>全系統</translation>
    </message>
</context>
<context>
    <name>BiorhythmsForm</name>
    <message>
        <location filename="../../display/biorhythmsform.cpp" line="+29"/>
        <source>Physical cycle</source>
        <translation>身体リズム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>感情リズム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>知性リズム</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+41"/>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show from</source>
        <translation>表示開始</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>閉じる</translation>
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
        <translation>スクリプトエディタ</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Type to search parameter...</source>
        <translation>パラメータを検索…</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Run all</source>
        <translation>すべて実行</translation>
    </message>
    <message>
        <location filename="../../scripting/calcscriptwindow.cpp" line="+369"/>
        <source>Insert</source>
        <translation>挿入</translation>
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
        <translation>ドキュメントが変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Open script</source>
        <translation>スクリプトを開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+30"/>
        <source>Scripts (*.js)</source>
        <translation>スクリプト (*.js)</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Could not open &quot;%1&quot;</source>
        <translation>「%1」を開けませんでした</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write to file &quot;%1&quot;</source>
        <translation>ファイル「%1」に書き込めませんでした</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Save script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The script was stopped after running for %n seconds.</source>
        <translation>
            <numerusform>スクリプトは%n秒間実行した後に停止されました。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uncaught exception at line %1: %2</source>
        <translation>%1 行目で未処理の例外：%2</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&lt;b&gt;Results for %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 の結果&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>Calibrator</name>
    <message>
        <location filename="../../calibration/calibrator.cpp" line="+498"/>
        <location line="+7"/>
        <location line="+387"/>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>Calibration has failed. Please check the connection of the calibration cable and try again. If the problem persists - contact your local representative.</source>
        <translation>キャリブレーションに失敗しました。キャリブレーションケーブルの接続を確認して、もう一度お試しください。問題が解決しない場合は、お近くの販売代理店にお問い合わせください。</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Wrong position of titanium cylinder.</source>
        <translation>チタンシリンダーの位置が正しくありません。</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+85"/>
        <source>Can&apos;t calibrate device.</source>
        <translation>デバイスをキャリブレーションできません。</translation>
    </message>
    <message>
        <source>The device emulator needs no calibration: it has no power to adjust.</source>
        <translation>デバイスエミュレーターにはキャリブレーションは不要です。調整する出力がありません。</translation>
    </message>
</context>
<context>
    <name>CaptureSettingsDialog</name>
    <message>
        <location filename="../../calibration/capturesettingsdialog.ui" line="+14"/>
        <source>Capture settings</source>
        <translation>撮影設定</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ellipse position</source>
        <translation>楕円の位置</translation>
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
        <translation>セクターを表示</translation>
    </message>
    <message>
        <location line="-218"/>
        <source>Reset ellipse position</source>
        <translation>楕円の位置をリセット</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="+248"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+906"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>元画像を表示</translation>
    </message>
    <message>
        <location line="-884"/>
        <location line="+895"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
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
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <location line="-837"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Image size</source>
        <translation>画像サイズ</translation>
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
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメータ</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>ヒストグラム位置</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Radius of the analysis area</source>
        <translation>解析領域の半径</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Device parameters</source>
        <translation>デバイスパラメータ</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Dynamic</source>
        <translation>ダイナミック</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Record video</source>
        <translation>動画を記録</translation>
    </message>
    <message>
        <location filename="../../calibration/capturesettingsdialog.cpp" line="-75"/>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>CardListWidget</name>
    <message>
        <location filename="../../cards/cardlistwidget.ui" line="+9"/>
        <source>Card list</source>
        <translation>カード一覧</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>検索…</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add card</source>
        <translation>カードを追加</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter by label</source>
        <translation>ラベルで絞り込み</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>スキャンを貼り付け</translation>
    </message>
    <message>
        <location filename="../../cards/cardlistwidget.cpp" line="+174"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty label</source>
        <translation>空のラベル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>ラベルを編集...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user &lt;b&gt;%1&lt;/b&gt; ?</source>
        <translation>ユーザー&lt;b&gt;%1&lt;/b&gt;を削除しますか？</translation>
    </message>
</context>
<context>
    <name>CardsJSONModel</name>
    <message>
        <location filename="../../cloud/items/cardsjsonmodel.cpp" line="+13"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sex</source>
        <translation>性別</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birthday</source>
        <translation>生年月日</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Label</source>
        <translation>ラベル</translation>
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
        <translation>チャクラ番号</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of chakra</source>
        <translation>チャクラ名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Name of center</source>
        <translation>中枢名</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+60"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Projection onto physical level</source>
        <translation>肉体レベルへの投影</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Key words</source>
        <translation>キーワード</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Controlled feeling</source>
        <translation>支配する感情</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Psychological aspects</source>
        <translation>心理的側面</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Physical aspects</source>
        <translation>身体的側面</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Functional manifestations</source>
        <translation>機能的な現れ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>An effect from working with chakra</source>
        <translation>チャクラへの働きかけによる効果</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alternative color</source>
        <translation>代替色</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alignment</source>
        <translation>整列</translation>
    </message>
</context>
<context>
    <name>ChakraInformation</name>
    <message>
        <location filename="../../interpretation/chakrainformation.cpp" line="+35"/>
        <source>Muladhara</source>
        <translation>ムーラーダーラ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 1</source>
        <translation>神経系中枢 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Earth</source>
        <translation>地</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of Earth</source>
        <translation>地のエネルギー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine ending between anus and genitals, perineum area</source>
        <translation>肛門と生殖器の間の脊椎末端、会陰部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vital force, power, stamina</source>
        <translation>生命力、力、持久力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sense of smell</source>
        <translation>嗅覚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>safety, prudence, patience, vigilance, selfishness, self-defense, struggle</source>
        <translation>安全、慎重さ、忍耐、警戒心、利己心、自己防衛、闘争</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>adrenal gland, skeleton, backbone, spinal cord, kidney, rectum</source>
        <translation>副腎、骨格、脊柱、脊髄、腎臓、直腸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>reproductive systems, pelvis area, sex organs, potency, and fluid functions</source>
        <translation>生殖器系、骨盤部、性器、性的能力、体液の機能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>movement functions, endurance, physical strength, resistance to cold and fatigue, the body&apos;s sense of its own weight</source>
        <translation>運動機能、持久力、体力、寒さや疲労への抵抗力、自分の体重の感覚</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>strengthened immunity, optimism, a feeling of stability and of firm ground under one&apos;s feet</source>
        <translation>免疫力の向上、楽観性、安定感と足が地に着いている感覚</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Svadhisthana</source>
        <translation>スワーディシュターナ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 2</source>
        <translation>神経系中枢 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>橙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>energy of life</source>
        <translation>生命のエネルギー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4-6 cm below the navel, at pubic bone level</source>
        <translation>へその下 4～6 cm、恥骨の高さ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>attractiveness, material creativity</source>
        <translation>魅力、物質的な創造性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>taste</source>
        <translation>味覚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>passion, self-appraisal, fear, authority, aggressiveness, contempt, egoism, thrift</source>
        <translation>情熱、自己評価、恐れ、権威、攻撃性、軽蔑、エゴイズム、倹約</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestive apparatus, bowels, urogenital system</source>
        <translation>消化器、腸、泌尿生殖器系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adrenal gland, bones, teeth, nails. Also controls blood, kidneys and bladder</source>
        <translation>副腎、骨、歯、爪。血液、腎臓、膀胱も支配</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>digestion and absorption, water and salt balance, reproductive functions, sensuality</source>
        <translation>消化と吸収、水分と塩分のバランス、生殖機能、官能性</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>improved digestion, vitality, joy of life, a balanced emotional state</source>
        <translation>消化の改善、活力、生きる喜び、感情の安定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manipura</source>
        <translation>マニプーラ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 3</source>
        <translation>神経系中枢 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>morality</source>
        <translation>道徳性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5-7 cm above the navel, solar plexus</source>
        <translation>へその上 5～7 cm、太陽神経叢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>will, persistence, power, resolution</source>
        <translation>意志、粘り強さ、力、決断力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vision</source>
        <translation>視覚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>self-expression, self-affirmation, courage, emotionality, enthusiasm, guile, fear</source>
        <translation>自己表現、自己肯定、勇気、感情性、熱意、狡猾さ、恐れ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stomach, pancreas, excretory glands, liver, solar plexus</source>
        <translation>胃、膵臓、排泄腺、肝臓、太陽神経叢</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pancreas, liver, digestive system, spleen, gull bladder, and lower back</source>
        <translation>膵臓、肝臓、消化器系、脾臓、胆嚢、腰部</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>metabolism, digestion, regulation of body temperature, physical activity and working capacity</source>
        <translation>代謝、消化、体温調節、身体活動と作業能力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>self-confidence, purposefulness, an even mood, a steady metabolism</source>
        <translation>自信、目的意識、安定した気分、安定した代謝</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anahata</source>
        <translation>アナーハタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 4</source>
        <translation>神経系中枢 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>green</source>
        <translation>緑</translation>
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
        <translation>胸部中央</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>love, kindness, compassion, harmony</source>
        <translation>愛、優しさ、思いやり、調和</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tactile organs</source>
        <translation>触覚器官</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>obligation, responsibility, empathy, love for one&apos;s neighbour, indecision</source>
        <translation>義務、責任、共感、隣人愛、優柔不断</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cardiovascular system, circulation of the blood, lungs, thyroid gland, mammary glands</source>
        <translation>心血管系、血液循環、肺、甲状腺、乳腺</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>blood circulation, heart rhythm, depth of breathing, regulation of blood pressure</source>
        <translation>血液循環、心拍リズム、呼吸の深さ、血圧の調節</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>calm, openness towards others, a harmonious heart rhythm, easier breathing</source>
        <translation>落ち着き、他者への開放性、調和した心拍リズム、楽な呼吸</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vishuddha</source>
        <translation>ヴィシュッダ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 5</source>
        <translation>神経系中枢 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>azure</source>
        <translation>空色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ether</source>
        <translation>空</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity</source>
        <translation>創造性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>base of neck, thymus</source>
        <translation>首の付け根、胸腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>creativity, harmony, composure, self-actualization</source>
        <translation>創造性、調和、平静、自己実現</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hearing</source>
        <translation>聴覚</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>emotion, inspiration, creation, sociability, emotional-spiritual activity</source>
        <translation>感情、インスピレーション、創造、社交性、感情的・精神的活動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spinal cord, throat, neck, oesophagus, heart, lungs</source>
        <translation>脊髄、喉、首、食道、心臓、肺</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thyroid,  neck, throat, voice, airways, upper lungs, mood and energy</source>
        <translation>甲状腺、首、喉、声、気道、肺上部、気分とエネルギー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>breathing, swallowing, speech and voice, the hormones of the thyroid gland</source>
        <translation>呼吸、嚥下、発話と声、甲状腺ホルモン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clear and confident speech, ease of self-expression, a steadier metabolism</source>
        <translation>明瞭で自信のある話し方、自己表現のしやすさ、より安定した代謝</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ajna</source>
        <translation>アージュニャー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 6</source>
        <translation>神経系中枢 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>blue</source>
        <translation>青</translation>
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
        <translation>心、直観</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the centre of brain, epiphysis</source>
        <translation>脳の中心、松果体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wisdom, will</source>
        <translation>知恵、意志</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>intuition</source>
        <translation>直観</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reason, will, intellect, logic, empathy, inspiration, directivity, analysis, imagination</source>
        <translation>理性、意志、知性、論理、共感、インスピレーション、方向性、分析、想像力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, hypophysis, hypothalamus, head, nervous system</source>
        <translation>脳、下垂体、視床下部、頭部、神経系</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>pituitary and Pineal glands, endocrine system, left brain hemisphere, nose, eyers, sinuses, nervous system</source>
        <translation>下垂体と松果体、内分泌系、左脳半球、鼻、目、副鼻腔、神経系</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>concentration, memory, the rhythm of sleep, coordination of the senses</source>
        <translation>集中力、記憶、睡眠リズム、感覚の協調</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>clarity of thought, a better memory, sound sleep, stronger intuition</source>
        <translation>思考の明晰さ、記憶力の向上、良質な睡眠、直観力の強化</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sahasrara</source>
        <translation>サハスラーラ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system center 7</source>
        <translation>神経系中枢 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>violet</source>
        <translation>紫</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>will, consciousness, creativity</source>
        <translation>意志、意識、創造性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>top of the head, vertex</source>
        <translation>頭頂部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cosmic perception, super consciousness, unity</source>
        <translation>宇宙的知覚、超意識、一体性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>collective mind</source>
        <translation>集合的精神</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>spirituality, wisdom, enlightenment, self-actualization, unselfishness, integrity</source>
        <translation>霊性、知恵、悟り、自己実現、無私、誠実さ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>brain, pineal gland, skin, reproduction, hormone balance</source>
        <translation>脳、松果体、皮膚、生殖、ホルモンバランス</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hypothalamus, cerebrum, right brain hemisphere, pituitary gland,  central nervous system, subconscious functioning</source>
        <translation>視床下部、大脳、右脳半球、下垂体、中枢神経系、潜在意識の働き</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>regulation of the nervous and hormone systems, the rhythm of sleep and waking, overall vitality</source>
        <translation>神経系とホルモン系の調節、睡眠と覚醒のリズム、全体的な活力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>inner peace, a sense of purpose, balanced hormones, deeper rest</source>
        <translation>内なる平安、目的意識、ホルモンバランス、より深い休息</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 - survival, safety and the body&apos;s vitality. Extreme introversion: anxiety, mistrust, fear of change, withdrawal into oneself. Extreme extraversion: greed, aggression, stubbornness, striving for possession and dominance.</source>
        <translation>%1 - 生存、安全、身体の活力。極端な内向性：不安、不信、変化への恐れ、自分の殻に閉じこもる。極端な外向性：貪欲、攻撃性、頑固さ、所有と支配への欲求。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - pleasure, sexuality and the joy of life. Extreme introversion: guilt, suppressed wishes, emotional coldness. Extreme extraversion: dependence on pleasure, jealousy, manipulation of others.</source>
        <translation>%1 - 快楽、性、生きる喜び。極端な内向性：罪悪感、抑圧された願望、感情の冷たさ。極端な外向性：快楽への依存、嫉妬、他者の操作。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - will, power and self-esteem. Extreme introversion: self-doubt, indecision, fear of failure. Extreme extraversion: the urge to control, anger, ambition at any price.</source>
        <translation>%1 - 意志、力、自尊心。極端な内向性：自信のなさ、優柔不断、失敗への恐れ。極端な外向性：支配欲、怒り、手段を選ばない野心。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - love, compassion and relations with others. Extreme introversion: loneliness, resentment, fear of closeness. Extreme extraversion: self-sacrifice, possessive love, dependence on the approval of others.</source>
        <translation>%1 - 愛、思いやり、他者との関係。極端な内向性：孤独、恨み、親密さへの恐れ。極端な外向性：自己犠牲、束縛する愛、他者の承認への依存。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - communication, self-expression and creativity. Extreme introversion: shyness, difficulty in speaking out, unexpressed feelings. Extreme extraversion: talkativeness, arrogance, an inability to listen.</source>
        <translation>%1 - コミュニケーション、自己表現、創造性。極端な内向性：内気、発言の難しさ、表現されない感情。極端な外向性：多弁、傲慢、人の話を聞けない。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 - intellect, intuition and insight. Extreme introversion: confusion, daydreaming, escape from reality. Extreme extraversion: dogmatism, cold rationality, intolerance of other views.</source>
        <translation>%1 - 知性、直観、洞察。極端な内向性：混乱、空想、現実逃避。極端な外向性：独断、冷たい合理性、他の意見への不寛容。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 - spirituality, the meaning of life and unity with the world. Extreme introversion: apathy, a feeling of emptiness, loss of meaning. Extreme extraversion: fanaticism, detachment from everyday life, a feeling of being chosen.</source>
        <translation>%1 - 霊性、人生の意味、世界との一体性。極端な内向性：無気力、空虚感、意味の喪失。極端な外向性：狂信、日常生活からの乖離、選ばれた者という感覚。</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Centers of the autonomic nervous system</source>
        <translation>自律神経系の中枢</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Organs and Systems under control:</source>
        <translation>支配する臓器と系統：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Psychosomatic interpretation of the chakras</source>
        <translation>チャクラの心身医学的解釈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chakras view shows the energy centres of the body. The size of a centre is the energy level of the sectors that belong to it; its balance is the difference between the energies of its left-hand and right-hand sectors.</source>
        <translation>チャクラビューは身体のエネルギー中枢を示します。中枢の大きさはそれに属するセクターのエネルギーレベルを、バランスは左側と右側のセクターのエネルギー差を表します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chakra sectors follow the tradition of Ayurvedic medicine and differ from the sectors of the finger images.</source>
        <translation>チャクラのセクターはアーユルヴェーダ医学の伝統に基づいており、指画像のセクターとは異なります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On the graph the grey or green corridor holds the optimal values, the yellow corridor values that deserve attention and the red corridor values far from the optimum.</source>
        <translation>グラフでは、灰色または緑色の帯が最適値、黄色の帯が注意を要する値、赤色の帯が最適値から大きく外れた値を示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left side of the screen stands for social life and extroversion, the right side for private life and introversion.</source>
        <translation>画面の左側は社会生活と外向性を、右側は私生活と内向性を表します。</translation>
    </message>
</context>
<context>
    <name>ChakraMusic</name>
    <message>
        <location filename="../../audio/chakramusic.cpp" line="+1"/>
        <source>Save music</source>
        <translation>音楽を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be written to %1.</source>
        <translation>音楽を %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the sound sample %1 could not be read.</source>
        <translation>サウンドサンプル %1 を読み込めなかったため、音楽を作成できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made because the track is too long.</source>
        <translation>トラックが長すぎるため、音楽を作成できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The music could not be made.</source>
        <translation>音楽を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>ChakraParam</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-333"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+24"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="+10"/>
        <source>Alignment</source>
        <translation>整列</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../interpretation/chakraparam.cpp" line="-5"/>
        <source>Asymmetry</source>
        <translation>非対称性</translation>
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
        <translation>整列</translation>
    </message>
    <message>
        <location filename="../../interpretation/chakraparams.cpp" line="+5"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+2"/>
        <source>Average energy</source>
        <translation>平均エネルギー</translation>
    </message>
</context>
<context>
    <name>ChakraWidget</name>
    <message>
        <location filename="../../display/chakrawidget.cpp" line="+177"/>
        <source>Nervous center info</source>
        <translation>神経中枢の情報</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chakra info</source>
        <translation>チャクラの情報</translation>
    </message>
</context>
<context>
    <name>ChakraWidgetPrivate</name>
    <message>
        <location filename="../../pictures/chakrawidget_p.cpp" line="+446"/>
        <source>Extravert</source>
        <translation>外向的</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Social life</source>
        <translation>社会生活</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward others</source>
        <translation>他者へ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Work</source>
        <translation>仕事</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Introvert</source>
        <translation>内向的</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Inner emotions</source>
        <translation>内面の感情</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Toward oneself</source>
        <translation>自分自身へ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Alignment</source>
        <translation>整列</translation>
    </message>
</context>
<context>
    <name>CompareFieldsWidget</name>
    <message>
        <location filename="../../windows/comparison/comparefieldswidget.ui" line="+14"/>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>元画像を表示</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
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
        <translation>追加</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <location filename="../../mainwindow/comparelistwindow.cpp" line="+152"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove from compare ?</source>
        <translation>比較から削除しますか？</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <location filename="../../cloud/items/comparemodel.cpp" line="+14"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>作成日時（所要時間）</translation>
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
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+1172"/>
        <location line="+114"/>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <location line="+880"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>エクスポート</translation>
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
        <translation>プロット</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Charts</source>
        <translation>チャート</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cloud</source>
        <translation>クラウド図</translation>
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
&lt;td width=&quot;15&quot; style=&quot;background-color:#e6859f&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;非常に低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#f0ba8a&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td nowrap=&quot;nowrap&quot;&gt;低い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#b3d79c&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;最適&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fbf9d2&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;高い&lt;/td&gt;&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td width=&quot;15&quot; style=&quot;background-color:#fcf5a5&quot;&gt;&amp;nbsp;&lt;/td&gt;&lt;td&gt;非常に高い&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Neurodynamic characteristics</source>
        <translation>神経力学的特性</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+176"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+149"/>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <location filename="../../windows/comparison/comparewindow.cpp" line="+749"/>
        <source>Graphs</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Neurodynamic</source>
        <translation>神経力学</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/comparewindow.cpp" line="-1119"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+263"/>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Left energy</source>
        <translation>左エネルギー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Front energy</source>
        <translation>正面エネルギー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right energy</source>
        <translation>右エネルギー</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+186"/>
        <source>Chakras alignment</source>
        <translation>チャクラの整列</translation>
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
        <translation>神経中枢の整列</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Loading... (%1/%2)</source>
        <translation>読み込み中… (%1/%2)</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Compare %1 - plots</source>
        <translation>%1の比較 - プロット</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Compare %1 - charts</source>
        <translation>%1の比較 - チャート</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Compare %1 - cloud</source>
        <translation>%1の比較 - クラウド図</translation>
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
        <translation>%1の比較</translation>
    </message>
    <message>
        <location line="-356"/>
        <source>Compare %1 Statistics</source>
        <translation>%1の比較統計</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare energy field</source>
        <translation>エネルギーフィールドの比較</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <source>Compare diagram</source>
        <translation>ダイアグラムの比較</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Balance %1</source>
        <translation>%1のバランス</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Compare fields</source>
        <translation>フィールドの比較</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+29"/>
        <location line="+52"/>
        <location line="+152"/>
        <source>Compare parameters</source>
        <translation>パラメータの比較</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Building the report...</source>
        <translation>レポートを作成中…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CustomMessageForm</name>
    <message>
        <location filename="../../app/custommessageform.ui" line="+98"/>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <location line="+85"/>
        <location line="+3"/>
        <location filename="../../app/custommessageform.cpp" line="+25"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CustomPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="+17"/>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+38"/>
        <location line="+16"/>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+57"/>
        <location line="+13"/>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-146"/>
        <location line="+499"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="-497"/>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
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
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="-258"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>バランス</translation>
    </message>
    <message>
        <location line="-93"/>
        <source>Teeth</source>
        <translation>歯</translation>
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
        <translation>臓器と系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Organ</source>
        <translation>臓器</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finger</source>
        <translation>指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sector</source>
        <translation>セクター</translation>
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
        <translation>日付フィルター</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>DeviceConfigForm</name>
    <message>
        <location filename="../../calibration/deviceconfigform.ui" line="+6"/>
        <source>Device config</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location filename="../../calibration/deviceconfigform.cpp" line="+409"/>
        <location line="+7"/>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Non filtered image</source>
        <translation>フィルター前の画像</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+864"/>
        <location line="+1"/>
        <source>Show original image</source>
        <translation>元画像を表示</translation>
    </message>
    <message>
        <location line="-856"/>
        <location line="+1"/>
        <location line="+860"/>
        <location line="+1"/>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <location line="-852"/>
        <location line="+1"/>
        <location line="+856"/>
        <location line="+1"/>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <location line="-845"/>
        <location line="+1"/>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>Show image center</source>
        <translation>画像中心を表示</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Image center (X, Y)</source>
        <translation>画像中心 (X, Y)</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Image size</source>
        <translation>画像サイズ</translation>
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
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Normalized area</source>
        <translation>正規化面積</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>エネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Top sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>上部セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bottom sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>下部セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>左セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Right sector energy, 10&lt;sup&gt;-2&lt;/sup&gt; Joules</source>
        <translation>右セクターのエネルギー、10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Top/bottom difference, %</source>
        <translation>上下の差、%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Left/right difference, %</source>
        <translation>左右の差、%</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメータ</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Histogram position</source>
        <translation>ヒストグラム位置</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show filtered spectrum</source>
        <translation>フィルター後のスペクトルを表示</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Isoline</source>
        <translation>等値線</translation>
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
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>QC Сheck</source>
        <translation>QC チェック</translation>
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
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Inner ellipse</source>
        <translation>内側楕円</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Charge control</source>
        <translation>充電管理</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Submit to database</source>
        <translation>データベースに登録</translation>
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
        <translation>接続中… お待ちください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Noise filter</source>
        <translation>ノイズフィルター</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Read parameters</source>
        <translation>パラメータを読み込む</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan series</source>
        <translation>連続スキャン</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Number of images</source>
        <translation>画像数</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Device parameters</source>
        <translation>デバイスパラメータ</translation>
    </message>
    <message>
        <location filename="../../calibration/deviceconfigform.cpp" line="-159"/>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>In progress...</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>金属シリンダーインサートを取り外し、ガラス電極の周囲を換気してから、金属シリンダーインサートを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>次のサイクルは%n秒後に開始します</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+5"/>
        <location line="+24"/>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Wrong inner radius: %1</source>
        <translation>内側半径が正しくありません：%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wrong energy balance between the top and bottom parts of the image %1 (%2/%3)</source>
        <translation>画像の上部と下部のエネルギーバランスが正しくありません %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Wrong energy balance between the left and right parts of the image %1 (%2/%3)</source>
        <translation>画像の左部と右部のエネルギーバランスが正しくありません %1 (%2/%3)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>New value set: %1</source>
        <translation>新しい値を設定しました：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Parameters do not exist</source>
        <translation>パラメータが存在しません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Already present in database</source>
        <translation>既にデータベースに存在します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unknown device type</source>
        <translation>不明なデバイスタイプ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>QC Check passed.</source>
        <translation>QC チェックに合格しました。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please stop the QC Check.</source>
        <translation>QC チェックを停止してください。</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <location filename="../../calibration/deviceinfodialog.ui" line="+14"/>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Loading device info...</source>
        <translation>デバイス情報を読み込み中…</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error loading data</source>
        <translation>データの読み込みエラー</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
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
        <translation>不明</translation>
    </message>
    <message>
        <location line="-107"/>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Initiation date</source>
        <translation>使用開始日</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last capture date</source>
        <translation>最終撮影日</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Last calibration date</source>
        <translation>最終キャリブレーション日</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of scans</source>
        <translation>スキャン総数</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Total amount of captures</source>
        <translation>撮影総数</translation>
    </message>
</context>
<context>
    <name>DeviceParametersEditor</name>
    <message>
        <location filename="../../calibration/deviceparameterseditor.cpp" line="+77"/>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The device did not confirm the parameters.</source>
        <translation>デバイスがパラメータを確認しませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset to defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <location line="+213"/>
        <location line="+14"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Preset with this name already exists.</source>
        <translation>この名前のプリセットは既に存在します。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete preset?</source>
        <translation>プリセットを削除しますか？</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>User defined</source>
        <translation>ユーザー定義</translation>
    </message>
</context>
<context>
    <name>Diagram names</name>
    <message>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <source>Ascending colon</source>
        <translation>上行結腸</translation>
    </message>
    <message>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <source>Cerebral zone (vessels)</source>
        <translation>大脳領域（血管）</translation>
    </message>
    <message>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <source>Descending colon</source>
        <translation>下行結腸</translation>
    </message>
    <message>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <source>Jaw, Teeth left side</source>
        <translation>顎、歯（左側）</translation>
    </message>
    <message>
        <source>Jaw, Teeth right side</source>
        <translation>顎、歯（右側）</translation>
    </message>
    <message>
        <source>Left kidney</source>
        <translation>左腎臓</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
    <message>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <source>Rectum, Prostate</source>
        <translation>直腸、前立腺</translation>
    </message>
    <message>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <source>Right kidney</source>
        <translation>右腎臓</translation>
    </message>
    <message>
        <source>Right part of heart</source>
        <translation>心臓の右部</translation>
    </message>
    <message>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <source>Sacrum, Prostate</source>
        <translation>仙骨、前立腺</translation>
    </message>
    <message>
        <source>Sigmoid colon</source>
        <translation>S 状結腸</translation>
    </message>
    <message>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 頸部</translation>
    </message>
    <message>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰部</translation>
    </message>
    <message>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸部</translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、喉、喉頭、気管</translation>
    </message>
    <message>
        <source>Transverse colon</source>
        <translation>横行結腸</translation>
    </message>
    <message>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
</context>
<context>
    <name>DiagramWidget</name>
    <message>
        <location filename="../../display/diagramwidget.cpp" line="+22"/>
        <source>Show labels</source>
        <translation>ラベルを表示</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show title</source>
        <translation>タイトルを表示</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Associated with the elements</source>
        <translation>関連する元素</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Governs</source>
        <translation>支配するもの</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connected with the following organs</source>
        <translation>関連する臓器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Characteristics of imbalance may include</source>
        <translation>不均衡の特徴</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To balance, Ayurveda recommends</source>
        <translation>バランスのためにアーユルヴェーダが勧めること</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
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
        <translation>ヴァータ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air and ether (space)</source>
        <translation>風と空（空間）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>movement, including breathing, circulation, and nerve impulses</source>
        <translation>呼吸、循環、神経インパルスを含む運動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>colon, brain, thighs, bones, kidney, urinary bladder, pancreas</source>
        <translation>大腸、脳、大腿、骨、腎臓、膀胱、膵臓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>anxiety, insomnia, dry skin, and digestive issues</source>
        <translation>不安、不眠、乾燥肌、消化の問題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>warm and nourishing foods, routine, and practices that promote grounding and relaxation</source>
        <translation>温かく滋養のある食事、規則正しい生活、心身を安定させリラックスを促す習慣</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pitta</source>
        <translation>ピッタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fire and water</source>
        <translation>火と水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>digestion, metabolism, and energy production</source>
        <translation>消化、代謝、エネルギー産生</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>small intestine, liver, spleen, gallbladder, kidney, heart, pancreas</source>
        <translation>小腸、肝臓、脾臓、胆嚢、腎臓、心臓、膵臓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>irritability, inflammation, acidity, and skin issues</source>
        <translation>いらだち、炎症、胃酸過多、皮膚の問題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cooling and soothing foods, mindfulness, and activities that promote a calm and composed state</source>
        <translation>体を冷まし落ち着かせる食事、マインドフルネス、穏やかで落ち着いた状態を促す活動</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapha</source>
        <translation>カパ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>earth and water</source>
        <translation>地と水</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>structure and lubrication in the body</source>
        <translation>身体の構造と潤滑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stomach, lungs, pericardium, triple warmer, urinary bladder, pancreas</source>
        <translation>胃、肺、心包、三焦、膀胱、膵臓</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lethargy, weight gain, congestion, and respiratory issues</source>
        <translation>倦怠感、体重増加、うっ滞、呼吸器の問題</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>warm and light foods, regular exercise, and activities that promote stimulation and warmth</source>
        <translation>温かく軽い食事、定期的な運動、刺激と温かさを促す活動</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Ayurveda, the traditional medicine of India, describes three doshas, Vata, Pitta and Kapha: the forces made of the five elements that govern the processes of the body and the mind. Every person is born with an individual constitution, a combination of the three doshas in which one or two of them usually prevail. As long as the doshas stay in the proportion of this constitution the person keeps well; when one of them grows too strong or too weak, the balance is lost, and such an imbalance is regarded as a cause of health problems.</source>
        <translation>インドの伝統医学アーユルヴェーダでは、ヴァータ、ピッタ、カパの三つのドーシャが説かれています。これは五元素から成り、身体と心の働きを司る力です。人は誰でも、三つのドーシャの組み合わせによる固有の体質を持って生まれ、通常はそのうち一つか二つが優勢です。ドーシャがこの体質の比率を保っている間は健康が保たれますが、いずれかが強くなりすぎたり弱くなりすぎたりするとバランスが崩れ、その不均衡が健康上の問題の原因と考えられています。</translation>
    </message>
</context>
<context>
    <name>DoshasWidget</name>
    <message>
        <location filename="../../pictures/doshaswidget.cpp" line="+64"/>
        <source>Energy deviation</source>
        <translation>エネルギー偏差</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>Dosha info</source>
        <translation>ドーシャの情報</translation>
    </message>
</context>
<context>
    <name>DownloadSource</name>
    <message>
        <location filename="../../cloud/downloadsource.cpp" line="+236"/>
        <source>Problem opening save file &apos;%1&apos;: %2</source>
        <translation>保存ファイル「%1」を開く際に問題が発生しました：%2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The save file is not open.</source>
        <translation>保存ファイルが開かれていません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+34"/>
        <source>Problem writing save file &apos;%1&apos;: %2</source>
        <translation>保存ファイル「%1」の書き込み中に問題が発生しました：%2</translation>
    </message>
</context>
<context>
    <name>EditDocumentWindow</name>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.ui" line="+14"/>
        <source>Edit document</source>
        <translation>ドキュメントの編集</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align justify</source>
        <translation>両端揃え</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>文字色</translation>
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
        <translation>画像を挿入</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <location filename="../../windows/detail/editdocumentwindow.cpp" line="+443"/>
        <source>Print Document</source>
        <translation>ドキュメントを印刷</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+7"/>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The document could not be written to %1; nothing is shared.</source>
        <translation>ドキュメントを %1 に書き込めませんでした。何も共有されていません。</translation>
    </message>
    <message>
        <source>The document has been modified.
Do you want to save your changes?</source>
        <translation>ドキュメントが変更されています。
変更を保存しますか？</translation>
    </message>
</context>
<context>
    <name>EditImageWindow</name>
    <message>
        <location filename="../../scan/editimagewindow.ui" line="+9"/>
        <source>Edit finger image</source>
        <translation>指画像の編集</translation>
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
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../scan/editimagewindow.cpp" line="+4"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Brush size</source>
        <translation>ブラシのサイズ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Edit ellipse</source>
        <translation>楕円の編集</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset ellipse</source>
        <translation>楕円をリセット</translation>
    </message>
    <message>
        <location filename="../../scan/editimagewindow.cpp" line="-18"/>
        <source>Edit image</source>
        <translation>画像の編集</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fill color</source>
        <translation>塗りつぶしの色</translation>
    </message>
</context>
<context>
    <name>EditOfflineExpDialog</name>
    <message>
        <location filename="../../scan/editofflineexpdialog.ui" line="+9"/>
        <source>Edit offline experiment</source>
        <translation>オフラインスキャンの編集</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>EnergyBalancePlot</name>
    <message>
        <location filename="../../plot/energybalanceplot.cpp" line="+29"/>
        <source>Organ</source>
        <translation>臓器</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Very low</source>
        <translation>非常に低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低い</translation>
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
        <translation>高い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very high</source>
        <comment>Organs</comment>
        <translation>非常に高い</translation>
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
        <translation>エネルギー</translation>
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
        <translation>色</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+4"/>
        <location line="+2"/>
        <location line="+7"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Alignment</source>
        <translation>整列</translation>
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
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
</context>
<context>
    <name>EnergyFullReport</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+18"/>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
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
        <translation>低い</translation>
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
        <translation>高い</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Level of energy: %1</source>
        <translation>エネルギーレベル：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifestyle conclusions and recommendations&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;by the Velmora lifestyle team, after the recommendations of our nutrition and wellness advisers&lt;/i&gt;</source>
        <translation>ライフスタイルに関する結論と推奨事項&lt;br&gt;&lt;i class=&quot;subhead&quot;&gt;Velmora ライフスタイルチームが、栄養・ウェルネスアドバイザーの推奨に基づいて作成&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Following spheres of your life need to be corrected:</source>
        <translation>次の生活領域の改善が必要です：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your lifestyle is ideal! How did you make it?!? Please share your secrets with others.</source>
        <translation>あなたのライフスタイルは理想的です！どうやって実現したのですか？ぜひ秘訣を他の方にも教えてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your lifestyle is almost ideal. We are quite impressed!</source>
        <translation>あなたのライフスタイルはほぼ理想的です。素晴らしいです！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are having normal lifestyle, but there is a space to improve. You can do even better.</source>
        <translation>ライフスタイルは普通ですが、改善の余地があります。さらに良くできます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are having a standard lifestyle, but you can do better!</source>
        <translation>ライフスタイルは標準的ですが、さらに良くできます！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The lifestyle recommendations were prepared by the Velmora lifestyle team with certified nutrition and wellness advisers. For a personal plan and further recommendations, ask the specialist who made your scan.</source>
        <translation>ライフスタイルの推奨事項は、Velmora ライフスタイルチームが認定栄養・ウェルネスアドバイザーと共に作成しました。個別のプランやその他の推奨事項については、スキャンを行った専門家にお尋ねください。</translation>
    </message>
</context>
<context>
    <name>EnergyWindow</name>
    <message>
        <location filename="../../windows/viewer/energywindow.ui" line="+115"/>
        <location line="+3150"/>
        <location line="+3"/>
        <source>Fingers</source>
        <translation>指</translation>
    </message>
    <message>
        <location line="-3125"/>
        <location line="+189"/>
        <location line="+3162"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>元画像を表示</translation>
    </message>
    <message>
        <location line="-3371"/>
        <location line="+189"/>
        <location line="+3151"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <location line="-3360"/>
        <location line="+189"/>
        <location line="+3140"/>
        <location line="+3"/>
        <location line="+39"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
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
        <translation>画像として保存</translation>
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
        <translation>情報</translation>
    </message>
    <message>
        <location line="-2748"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-694"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="+145"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+1199"/>
        <source>Save all pictures</source>
        <translation>すべての画像を保存</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+2771"/>
        <location line="+3"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-746"/>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <location line="-2647"/>
        <source>See balanced view</source>
        <translation>バランス表示を見る</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <location line="+41"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+0"/>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+412"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="-353"/>
        <source>Yin – Yang balance</source>
        <translation>陰陽バランス</translation>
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
        <translation>経絡</translation>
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
&lt;td&gt;低い&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#f0ba8a&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td nowrap=&quot;nowrap&quot;&gt;低下&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#b3d79c&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;最適&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fbf9d2&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;やや高い&lt;/td&gt;
&lt;td&gt;&amp;nbsp;&amp;nbsp;&lt;/td&gt;
&lt;td bgcolor=&quot;#fcf5a5&quot; width=&quot;15&quot;&gt;&amp;nbsp;&lt;/td&gt;
&lt;td&gt;高い&lt;/td&gt;
&lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <location line="-1207"/>
        <location line="+2304"/>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <location line="-2196"/>
        <location line="+2227"/>
        <location line="+3"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <location line="-2125"/>
        <location line="+2139"/>
        <location line="+3"/>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <location line="-2034"/>
        <location line="+1997"/>
        <location line="+3"/>
        <source>Teeth</source>
        <translation>歯</translation>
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
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <location line="-1256"/>
        <source>See optimal area diagram</source>
        <translation>最適な面積ダイアグラムを見る</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+1120"/>
        <location line="+3"/>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <location line="-1018"/>
        <source>See optimal energy diagram</source>
        <translation>最適なエネルギーダイアグラムを見る</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show area diagram</source>
        <translation>面積ダイアグラムを表示</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+864"/>
        <location line="+3"/>
        <source>Organs energy</source>
        <translation>臓器のエネルギー</translation>
    </message>
    <message>
        <location line="-622"/>
        <location line="+41"/>
        <source>Organs and systems</source>
        <translation>臓器と系統</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Energy Scan Analysis</source>
        <translation>エネルギースキャン解析</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+443"/>
        <location line="+3"/>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <location line="-303"/>
        <location line="+88"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="+596"/>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+3"/>
        <source>Energy field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report</source>
        <translation>レポート</translation>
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
        <translation>製品</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1862"/>
        <source>Hover over to see description</source>
        <translation>カーソルを合わせると説明が表示されます</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>To use individual music you need to have Sonquil (&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;)</source>
        <translation>個別の音楽を使用するには Sonquil が必要です（&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;）</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>How to interpret?</source>
        <translation>解釈の仕方</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Energy reserve</source>
        <translation>エネルギー予備力</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました：%1</translation>
    </message>
    <message>
        <location line="+377"/>
        <source>Tooth</source>
        <translation>歯</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+60"/>
        <source>Organs</source>
        <translation>臓器</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Meridians</source>
        <translation>経絡</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Here you can see the actual sectors distribution for each finger by clicking on any finger – pop-up window will appear.&lt;br&gt;&lt;br&gt;Click the pallet button (in the top left corner of the pop-up window) to see the raw image in a grey-scale mode.&lt;br&gt;This mode uses 256 grades, so it is much more informative in terms of visual analysis than colored mode with only 10 grades.</source>
        <translation>ここでは、任意の指をクリックすると各指の実際のセクター分布がポップアップウィンドウに表示されます。&lt;br&gt;&lt;br&gt;ポップアップウィンドウ左上のパレットボタンをクリックすると、元画像をグレースケールで表示できます。&lt;br&gt;このモードは 256 階調を使用するため、10 階調のカラーモードよりも視覚的な解析に役立ちます。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This tab should be used for visual assessment of the glow in order to find abnormal emissions.&lt;br&gt;The light around the body model is not an aura: it is a projection of the sectors of the finger images.&lt;br&gt;Its colours are artificial; the real glow is grey-scale, and the raw images can be seen on the &quot;Fingers&quot; tab in grey-scale mode.&lt;br&gt;These images serve the structural analysis of the glow and its comparison with the &quot;Types of Photra/Lumex images&quot; manual, which can be requested from your local Velmora distributor.</source>
        <translation>このタブは、異常な放射を見つけるために発光を視覚的に評価する際に使用します。&lt;br&gt;人体モデルの周囲の光はオーラではなく、指画像のセクターを投影したものです。&lt;br&gt;色は人工的なもので、実際の発光はグレースケールです。元画像は「指」タブのグレースケールモードで確認できます。&lt;br&gt;これらの画像は発光の構造解析と、お近くの Velmora 販売代理店に請求できる「Photra/Lumex 画像の種類」マニュアルとの比較に使用します。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;Yin Yang&quot; program is about 12 energy meridians based on the Traditional Chinese Medicine (TCM).&lt;br&gt;&lt;br&gt;In TCM six meridians have their points on the hands and six on the feet, while the Velmora sector diagram follows Su-Jok. This view bridges the two systems and analyses the TCM meridians through the Su-Jok points.&lt;br&gt;&lt;br&gt;Meridians that have only one sector on the hands get no balance.&lt;br&gt;&lt;br&gt;The two values shown are the meridian&apos;s energy (the mean energy of its sectors) and its balance (the difference between its left and right sectors in %).</source>
        <translation>「陰陽」プログラムは、中医学（TCM）に基づく 12 の経絡を扱います。&lt;br&gt;&lt;br&gt;中医学では 6 つの経絡が手に、6 つが足にツボを持ちますが、Velmora のセクター図はスジョクに従っています。このビューは二つの体系を橋渡しし、スジョクのポイントを通して中医学の経絡を解析します。&lt;br&gt;&lt;br&gt;手にセクターが一つしかない経絡にはバランスは表示されません。&lt;br&gt;&lt;br&gt;表示される二つの値は、経絡のエネルギー（そのセクターの平均エネルギー）とバランス（左右のセクターの差、%）です。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The &lt;b&gt;stress index&lt;/b&gt; is calculated using a set of Velmora parameters and characterizes the level of physiological stress.</source>
        <translation>&lt;b&gt;ストレス指数&lt;/b&gt;は一連の Velmora パラメータから算出され、生理的ストレスのレベルを表します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calm [0.0 &amp;gt; 2.0]: the body is relaxed, a state of rest.</source>
        <translation>平静 [0.0 &amp;gt; 2.0]：身体はリラックスした休息状態です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [2.0 &amp;gt; 3.0]: a normal level of activity.</source>
        <translation>最適 [2.0 &amp;gt; 3.0]：通常の活動レベルです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increased [3.0 &amp;gt; 4.0]: the body copes with a raised load.</source>
        <translation>やや高い [3.0 &amp;gt; 4.0]：身体は高まった負荷に対応しています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High [4.0 &amp;gt; 6.0]: a strong load; rest is recommended.</source>
        <translation>高い [4.0 &amp;gt; 6.0]：強い負荷がかかっています。休息をお勧めします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very high [6.0 &amp;gt; 8.0]: the reserves are being used up.</source>
        <translation>非常に高い [6.0 &amp;gt; 8.0]：予備力を消耗しつつあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excessive [8.0 &amp;gt; 10.0]: exhaustion; the load should be lowered.</source>
        <translation>過剰 [8.0 &amp;gt; 10.0]：疲弊状態です。負荷を減らしてください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; is the photon energy in an electromagnetic field and characterizes the overall energy of the body.</source>
        <translation>&lt;b&gt;エネルギー&lt;/b&gt;は電磁場における光子エネルギーであり、身体全体のエネルギーを表します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Low [0 - 20]</source>
        <translation>低い [0 - 20]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decreased [20 - 40]</source>
        <translation>低下 [20 - 40]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Optimal [40 - 60]</source>
        <translation>最適 [40 - 60]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heightened [60 - 80]</source>
        <translation>亢進 [60 - 80]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [80 - 100]</source>
        <translation>高い [80 - 100]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &lt;b&gt;balance&lt;/b&gt; of the sympathetic and parasympathetic systems, in ×10⁻² Joules:</source>
        <translation>交感神経系と副交感神経系の&lt;b&gt;バランス&lt;/b&gt;（×10⁻² ジュール）：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Optimal [0 - 1.5]</source>
        <translation>最適 [0 - 1.5]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Medium [1.5 - 2.3]</source>
        <translation>中程度 [1.5 - 2.3]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High [&amp;gt; 2.3]</source>
        <translation>高い [&amp;gt; 2.3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Resilience&lt;/b&gt;:</source>
        <translation>&lt;b&gt;レジリエンス&lt;/b&gt;：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal [&amp;gt; 50%]</source>
        <translation>最適 [&amp;gt; 50%]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low [&amp;lt; 50%]</source>
        <translation>低い [&amp;lt; 50%]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy Reserve&lt;/b&gt; compares the area diagram with the energy diagram:</source>
        <translation>&lt;b&gt;エネルギー予備力&lt;/b&gt;は面積ダイアグラムとエネルギーダイアグラムを比較したものです：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[&amp;lt; 20%] low</source>
        <translation>[&amp;lt; 20%] 低い</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[20 - 40%] lowered</source>
        <translation>[20 - 40%] 低下</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[41 - 60%] averaged</source>
        <translation>[41 - 60%] 平均的</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[61 - 80%] normal</source>
        <translation>[61 - 80%] 正常</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>[&amp;gt; 80%] high</source>
        <translation>[&amp;gt; 80%] 高い</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Value for each organ and system is based on Area parameter of glow: ratio between the calibration cylinder and finger glow.</source>
        <translation>各臓器・系統の値は、発光の面積パラメータ（キャリブレーションシリンダーと指の発光の比）に基づいています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A difference between the left and right diagrams means:</source>
        <translation>左右のダイアグラムの差は次のことを意味します：</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>adaptation to stress;</source>
        <translation>ストレスへの適応；</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>recovery, or the beginning of an illness;</source>
        <translation>回復、または疾患の始まり；</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+32"/>
        <source>problems on the conscious level, with more problem sectors on the right diagram;</source>
        <translation>意識レベルの問題（右のダイアグラムに問題セクターが多い場合）；</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+32"/>
        <source>problems on the subconscious level, with more problem sectors on the left diagram.</source>
        <translation>潜在意識レベルの問題（左のダイアグラムに問題セクターが多い場合）。</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>&lt;b&gt;HS&lt;/b&gt; (Integral Area) is the mean of the diagram and shows the body&apos;s level of adaptation:</source>
        <translation>&lt;b&gt;HS&lt;/b&gt;（積分面積）はダイアグラムの平均値で、身体の適応レベルを示します：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Very Low [-2.0&amp;gt;-3.0]</source>
        <translation>非常に低い [-2.0&amp;gt;-3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>exhaustion; the adaptation reserves are used up</source>
        <translation>疲弊。適応予備力を使い果たしています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low [-0.6&amp;gt;-2.0]</source>
        <translation>低い [-0.6&amp;gt;-2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lowered adaptation; fatigue</source>
        <translation>適応力の低下。疲労</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal [-0.6&amp;gt;1.0]</source>
        <translation>正常 [-0.6&amp;gt;1.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>a good level of adaptation</source>
        <translation>良好な適応レベル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High [1.0&amp;lt;2.0]</source>
        <translation>高い [1.0&amp;lt;2.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tension; the body works at a raised level</source>
        <translation>緊張。身体が高いレベルで働いています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High [2.0&amp;lt;3.0]</source>
        <translation>非常に高い [2.0&amp;lt;3.0]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>strong tension; an excited state</source>
        <translation>強い緊張。興奮状態</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Value for each organ and system is based on Energy parameter (Area * Intensity * Correction coefficient).</source>
        <translation>各臓器・系統の値は、エネルギーパラメータ（面積 × 強度 × 補正係数）に基づいています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values are the same as on the &quot;Balance&quot; and &quot;Organs energy&quot; tabs.</source>
        <translation>値は「バランス」タブおよび「臓器のエネルギー」タブと同じです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The left and right diagrams compare as on the &quot;Area diagram&quot; tab:</source>
        <translation>左右のダイアグラムは「面積ダイアグラム」タブと同様に比較します：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remember the highest and the lowest organs: they are worth a look on the other tabs.</source>
        <translation>最も高い臓器と最も低い臓器を覚えておいてください。他のタブで確認する価値があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing scans in the Compare mode shows the sectors that changed most.</source>
        <translation>比較モードでスキャンを比較すると、最も大きく変化したセクターが表示されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The «Show Area diagram» button lays both diagrams over each other, so that the largest and the smallest or negative gaps stand out.</source>
        <translation>「面積ダイアグラムを表示」ボタンを押すと両方のダイアグラムが重ねて表示され、最大・最小またはマイナスの差が目立つようになります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Energy Reserve in % is experimental and has no norms yet.</source>
        <translation>エネルギー予備力（%）は試験的なもので、まだ基準値がありません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List of organs and systems that have sectors on both hands.</source>
        <translation>両手にセクターを持つ臓器と系統の一覧です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmed columns mean an imbalance below 20% (normal); highlighted columns an imbalance of more than 20% between the hands.</source>
        <translation>淡色の列は 20% 未満の不均衡（正常）を、強調表示された列は両手間で 20% を超える不均衡を示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A temporary imbalance is a normal adaptation: only imbalances repeated over several scans matter, while more than 40% counts even once.</source>
        <translation>一時的な不均衡は正常な適応です。問題となるのは複数回のスキャンで繰り返される不均衡のみですが、40% を超える場合は一度でも考慮します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The actual values are on the &quot;Organs energy&quot; tab.</source>
        <translation>実際の値は「臓器のエネルギー」タブにあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Concentrate on at most 3 of the most imbalanced organs.</source>
        <translation>最も不均衡の大きい臓器 3 つまでに注目してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Full list of organs and systems and corresponding Energy and Balance levels.</source>
        <translation>臓器と系統の全一覧と、それぞれのエネルギーおよびバランスのレベルです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The values are the same as on the &quot;Balance&quot; tab and in the &quot;Energy reserve&quot; diagrams, with the averages per system.</source>
        <translation>値は「バランス」タブおよび「エネルギー予備力」ダイアグラムと同じで、系統ごとの平均値も表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The page also allows a visual analysis of the glow sectors taken into account.</source>
        <translation>このページでは、考慮された発光セクターを視覚的に解析することもできます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The left square shows the Energy value and the right square the Balance value; the actual values follow the name in brackets in that order.</source>
        <translation>左の四角はエネルギー値、右の四角はバランス値を示します。実際の値は名前の後の括弧内にこの順で表示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Digestive organs with sectors on one hand only have no Balance.</source>
        <translation>片手にのみセクターを持つ消化器にはバランスがありません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional and intellectual, are calculated from this date.</source>
        <translation>このグラフは生年月日に依存します。身体・感情・知性の 3 つのバイオリズムはすべてこの日付から算出されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Without a birthday on the card the Biorhythms tab is not shown.</source>
        <translation>カードに生年月日がない場合、バイオリズムタブは表示されません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each cycle has its own length; choose the months of the forecast above the chart.</source>
        <translation>各サイクルには固有の周期があります。チャートの上で予測する月を選択してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days when all 3 cycles are at the bottom may be difficult: the person should be careful then.</source>
        <translation>3 つのサイクルがすべて底にある日は困難な日となる可能性があるため、注意が必要です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The connection between oral health and the rest of the body is often illustrated through a tooth-organ or meridian chart.</source>
        <translation>口腔の健康と身体の他の部分との関係は、歯と臓器の対応表や経絡図でよく示されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Each tooth is linked to organs through the meridians and the nervous system.</source>
        <translation>各歯は経絡と神経系を通じて臓器とつながっています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Such charts are no diagnostic tools, but an infection or imbalance of an organ may show in its tooth.</source>
        <translation>このような図は診断ツールではありませんが、臓器の感染や不均衡がその歯に現れることがあります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every tooth is energetically connected to an organ or a system.</source>
        <translation>すべての歯はエネルギー的に臓器または系統とつながっています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Studying the chart helps to understand these relations.</source>
        <translation>図を調べることで、これらの関係を理解しやすくなります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and some modern integrative medicine disciplines.</source>
        <translation>中医学や一部の現代統合医療の分野によれば、椎骨、神経、経穴/経絡は相互に関連しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Acupuncture Points &amp; Vertebrae (Neurological &amp; Segmental Theory)</source>
        <translation>経穴と椎骨（神経学的・分節理論）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each spinal segment supplies nerves to particular organs and tissues.</source>
        <translation>各脊髄分節は特定の臓器や組織に神経を供給しています。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points along the spine reflect the state of the organs of their segment.</source>
        <translation>脊柱に沿った経穴は、その分節の臓器の状態を反映します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every vertebra connects to acupuncture points and organs. This tab links the organ energies measured by Velmora to the vertebrae.</source>
        <translation>すべての椎骨は経穴や臓器とつながっています。このタブでは、Velmora で測定した臓器のエネルギーを椎骨と関連付けます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The energy norms are the same as on the other tabs.</source>
        <translation>エネルギーの基準値は他のタブと同じです。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>More than 30 years of research and application of Lumex technology have shown that the vast majority of people show similar deviations in the energy state of organs and systems that are directly related to the lifestyle they have.</source>
        <translation>30 年以上にわたる Lumex 技術の研究と応用により、大多数の人には、そのライフスタイルに直接関係する臓器・系統のエネルギー状態に同様の偏りが見られることが示されています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Six key areas of life are analysed: diet, sleeping regime, hormonal (sexual) activity, environment, physical activity (dan tien state) and psychology/state of consciousness. Each is linked to organs, systems and integral parameters.</source>
        <translation>生活の 6 つの主要領域（食事、睡眠習慣、ホルモン（性的）活動、環境、身体活動（丹田の状態）、心理/意識の状態）を解析します。各領域は臓器、系統、総合パラメータと関連付けられています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click on a sphere to see its description.</source>
        <translation>領域をクリックすると説明が表示されます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The table below shows the norms for each area of life:&lt;br&gt;</source>
        <translation>下の表は生活の各領域の基準値を示します：&lt;br&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enneagram of Personality in Velmora</source>
        <translation>Velmora におけるエニアグラム</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Enneagram is a system of personality typology that classifies human personality into nine distinct types, each with its own core motivations, fears, desires, and behavioral patterns.</source>
        <translation>エニアグラムは、人の性格を 9 つの異なるタイプに分類する性格類型論の体系で、各タイプはそれぞれ固有の根源的な動機、恐れ、欲求、行動パターンを持ちます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The word comes from the Greek &quot;ennea&quot; (nine) and &quot;gramma&quot; (a drawn figure).</source>
        <translation>この言葉はギリシャ語の「ennea」（9）と「gramma」（描かれた図形）に由来します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The nine types form three centres of intelligence:</source>
        <translation>9 つのタイプは 3 つの知性センターを形成します：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>heart types: 2, 3, 4;</source>
        <translation>ハートタイプ：2、3、4；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>head types: 5, 6, 7;</source>
        <translation>ヘッドタイプ：5、6、7；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>body types: 8, 9, 1.</source>
        <translation>ボディタイプ：8、9、1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The analysis focuses on the seven types 1 to 7.</source>
        <translation>解析はタイプ 1～7 の 7 タイプを対象とします。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save energy field</source>
        <translation>エネルギーフィールドを保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+138"/>
        <location line="+70"/>
        <source>(energy field)</source>
        <translation>（エネルギーフィールド）</translation>
    </message>
    <message>
        <location line="-192"/>
        <location line="+136"/>
        <source>(area diagram)</source>
        <translation>（面積ダイアグラム）</translation>
    </message>
    <message>
        <location line="-128"/>
        <location line="+131"/>
        <source>(energy diagram)</source>
        <translation>（エネルギーダイアグラム）</translation>
    </message>
    <message>
        <location line="-122"/>
        <source>(balance %1)</source>
        <translation>（%1のバランス）</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+69"/>
        <source>(biorhythms)</source>
        <translation>（バイオリズム）</translation>
    </message>
    <message>
        <location line="-62"/>
        <location line="+78"/>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>(organs energy)</source>
        <translation>（臓器のエネルギー）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(yin yang)</source>
        <translation>（陰陽）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Select a directory to save the pictures</source>
        <translation>画像を保存するフォルダーを選択してください</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>(organs balance)</source>
        <translation>（臓器のバランス）</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files could not be written:</source>
        <translation>次のファイルを書き込めませんでした：</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>(products)</source>
        <translation>（製品）</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>(parameters)</source>
        <translation>（パラメータ）</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Building the report...</source>
        <translation>レポートを作成中…</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+162"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The music was saved to %1.</source>
        <translation>音楽を %1 に保存しました。</translation>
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
        <translation>音楽を保存</translation>
    </message>
    <message>
        <location line="-62"/>
        <source>(music)</source>
        <translation>（音楽）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MP3 files (*.mp3)</source>
        <translation>MP3 ファイル (*.mp3)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating music based on of this center alignment</source>
        <translation>この中枢の整列に基づいて音楽を作成中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating music based on of this chakra alignment</source>
        <translation>このチャクラの整列に基づいて音楽を作成中</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The music cannot be created: the sound sample %1 is missing.</source>
        <translation>音楽を作成できません：サウンドサンプル %1 がありません。</translation>
    </message>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>画像はフォルダー %1 に保存されました。</translation>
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
        <translation>援助者</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+195"/>
        <source>Archiever</source>
        <translation>達成者</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+199"/>
        <source>Individualist</source>
        <translation>個性派</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+203"/>
        <source>Investigator</source>
        <translation>探求者</translation>
    </message>
    <message>
        <location line="-202"/>
        <location line="+212"/>
        <source>Enthusiast</source>
        <translation>熱中者</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+206"/>
        <source>Peacemaker</source>
        <translation>調停者</translation>
    </message>
    <message>
        <location line="-198"/>
        <source>&lt;b&gt;Type 1. Reformer&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of stability and groundedness: a firm footing gives the Reformer the calm from which to pursue order, fairness and improvement.</source>
        <translation>&lt;b&gt;タイプ 1. 改革者&lt;/b&gt;&lt;br&gt;&lt;br&gt;このタイプは安定と地に足の着いたエネルギーと結びついています。しっかりとした足場が、改革者に秩序、公正、改善を追求するための落ち着きを与えます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 2. Helper&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the heart centre: its energy feeds the warmth, care and generosity with which the Helper turns to other people.</source>
        <translation>&lt;b&gt;タイプ 2. 援助者&lt;/b&gt;&lt;br&gt;&lt;br&gt;このタイプはハートの中枢と結びついています。そのエネルギーが、援助者が他者に向ける温かさ、思いやり、寛大さを育みます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 3. Archiever&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of personal power: will, purpose and the drive to reach goals and to be recognised for them.</source>
        <translation>&lt;b&gt;タイプ 3. 達成者&lt;/b&gt;&lt;br&gt;&lt;br&gt;このタイプは個人の力の中枢と結びついています。意志、目的、目標を達成してそれを認められたいという意欲です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 4. Individualist&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of self-expression: the need to find one&apos;s own voice and to show one&apos;s feelings and uniqueness.</source>
        <translation>&lt;b&gt;タイプ 4. 個性派&lt;/b&gt;&lt;br&gt;&lt;br&gt;このタイプは自己表現の中枢と結びついています。自分自身の声を見つけ、感情や独自性を表したいという欲求です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 5. Investigator&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of insight: observation, understanding and the search for knowledge that explains how the world works.</source>
        <translation>&lt;b&gt;タイプ 5. 探求者&lt;/b&gt;&lt;br&gt;&lt;br&gt;このタイプは洞察の中枢と結びついています。観察、理解、そして世界の仕組みを説明する知識の探求です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 6. Enthusiast&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the energy of pleasure and creativity: curiosity, joy of life and the wish to try new things and experiences.</source>
        <translation>&lt;b&gt;タイプ 6. 熱中者&lt;/b&gt;&lt;br&gt;&lt;br&gt;このタイプは快楽と創造性のエネルギーと結びついています。好奇心、生きる喜び、新しいことや経験に挑戦したいという願いです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;b&gt;Type 7. Peacemaker&lt;/b&gt;&lt;br&gt;&lt;br&gt;The type is linked with the centre of unity and spiritual peace: acceptance, harmony and the wish to reconcile people and views.</source>
        <translation>&lt;b&gt;タイプ 7. 調停者&lt;/b&gt;&lt;br&gt;&lt;br&gt;このタイプは一体性と精神的平和の中枢と結びついています。受容、調和、人々や意見を和解させたいという願いです。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In an imbalanced state the Reformer becomes rigid and critical of himself and others, suppresses anger, worries about mistakes and finds it hard to relax.</source>
        <translation>不均衡な状態では、改革者は頑なになり自分や他者に批判的になり、怒りを抑え、過ちを気にしてくつろぐことが難しくなります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Helper gives in order to be needed, neglects his own needs, feels unappreciated and may become possessive or intrusive.</source>
        <translation>不均衡な状態では、援助者は必要とされるために与え、自分の欲求をないがしろにし、評価されていないと感じ、独占的あるいはおせっかいになることがあります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Archiever lives for success and the image he shows to others, overworks, loses touch with his feelings and fears failure.</source>
        <translation>不均衡な状態では、達成者は成功と他者に見せるイメージのために生き、働きすぎ、自分の感情とのつながりを失い、失敗を恐れます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Individualist withdraws into moods and melancholy, feels misunderstood, envies others and dwells on what is missing.</source>
        <translation>不均衡な状態では、個性派は気分や憂うつに閉じこもり、理解されていないと感じ、他者を妬み、欠けているものにとらわれます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Investigator isolates himself, retreats into his thoughts, holds back time, energy and feelings and avoids acting.</source>
        <translation>不均衡な状態では、探求者は孤立し、思考の中に引きこもり、時間・エネルギー・感情を出し惜しみし、行動を避けます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Enthusiast scatters his energy, runs from one pleasure to the next, avoids pain and commitment and leaves things unfinished.</source>
        <translation>不均衡な状態では、熱中者はエネルギーを分散させ、快楽から快楽へと移り、苦痛や責任を避け、物事を中途半端にします。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In an imbalanced state the Peacemaker avoids every conflict, gives up his own wishes, becomes passive and stubborn and puts off what matters.</source>
        <translation>不均衡な状態では、調停者はあらゆる対立を避け、自分の願いを諦め、受け身で頑固になり、大切なことを先延ばしにします。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>In a balanced state the Reformer is principled yet tolerant, wise and patient, and improves the world with calm conviction.</source>
        <translation>バランスの取れた状態では、改革者は信念を持ちながらも寛容で、賢明かつ忍耐強く、穏やかな確信をもって世界を良くします。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Helper loves unselfishly, cares for himself as well as for others and helps without expecting anything back.</source>
        <translation>バランスの取れた状態では、援助者は無私の愛を持ち、他者と同様に自分も大切にし、見返りを求めずに助けます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Archiever is authentic and effective, sets worthy goals and inspires others by his example.</source>
        <translation>バランスの取れた状態では、達成者は誠実で有能であり、価値ある目標を掲げ、自らの模範で他者を鼓舞します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Individualist is creative and sincere, accepts himself and turns his feelings into something of value.</source>
        <translation>バランスの取れた状態では、個性派は創造的で誠実であり、自分を受け入れ、感情を価値あるものに変えます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Investigator is perceptive and clear, shares his knowledge and takes part in life with confidence.</source>
        <translation>バランスの取れた状態では、探求者は洞察力があり明晰で、知識を共有し、自信を持って人生に参加します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Enthusiast is joyful and grateful, focused and able to find deep satisfaction in what he does.</source>
        <translation>バランスの取れた状態では、熱中者は喜びと感謝に満ち、集中力があり、自分のすることに深い満足を見出せます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>In a balanced state the Peacemaker is calm and present, stands up for himself and brings people together with ease.</source>
        <translation>バランスの取れた状態では、調停者は穏やかで今に集中し、自分の意見を主張し、人々を楽に結びつけます。</translation>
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
        <translation>相対単位</translation>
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
        <translation>エネルギー</translation>
    </message>
</context>
<context>
    <name>ExpLastModel</name>
    <message>
        <location filename="../../cloud/items/explastmodel.cpp" line="+10"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>作成日時（所要時間）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
</context>
<context>
    <name>ExpLastWidget</name>
    <message>
        <location filename="../../cards/explastwidget.cpp" line="+16"/>
        <source>Last scans</source>
        <translation>最近のスキャン</translation>
    </message>
</context>
<context>
    <name>ExpListContainer</name>
    <message>
        <location filename="../../cards/explistcontainer.ui" line="+9"/>
        <source>Experiments</source>
        <translation>スキャン</translation>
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
        <translation>送信...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send to user</source>
        <translation>ユーザーに送信</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Filter by date</source>
        <translation>日付で絞り込み</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter by type</source>
        <translation>種類で絞り込み</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut to paste in other card</source>
        <translation>切り取って他のカードに貼り付け</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste experiment</source>
        <translation>スキャンを貼り付け</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <location filename="../../cards/explistcontainer.cpp" line="+203"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location filename="../../cards/explistcontainer.cpp" line="-102"/>
        <source>Type to search...</source>
        <translation>検索…</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type to enter text...</source>
        <translation>テキストを入力…</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+1"/>
        <location line="+235"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>スキャンを削除しますか？</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>No label</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Empty label</source>
        <translation>空のラベル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit labels...</source>
        <translation>ラベルを編集...</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Please enter LOGIN of the %1 user whom to send experiment to.</source>
        <translation>スキャンの送信先となる %1 ユーザーのログイン名を入力してください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Error sending experiment.</source>
        <translation>スキャンの送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Invalid login.</source>
        <translation>ログイン名が無効です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Experiment already sent.</source>
        <translation>スキャンは既に送信されています。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Experiment has been sent.</source>
        <translation>スキャンを送信しました。</translation>
    </message>
</context>
<context>
    <name>ExpListModel</name>
    <message>
        <location filename="../../cloud/items/explistmodel.cpp" line="+10"/>
        <source>Created (length)</source>
        <translation>作成日時（所要時間）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
</context>
<context>
    <name>ExpListView</name>
    <message>
        <location filename="../../cards/explistview.cpp" line="+135"/>
        <location line="+71"/>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました：%1</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>no valid experiment file</source>
        <translation>有効なスキャンファイルがありません</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Error loading experiment file.</source>
        <translation>スキャンファイルの読み込みエラー。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Loading...</source>
        <translation>読み込み中…</translation>
    </message>
</context>
<context>
    <name>ExpListWidget</name>
    <message>
        <location filename="../../cards/explistwidget.cpp" line="+19"/>
        <source>Energy scans</source>
        <translation>エネルギースキャン</translation>
    </message>
</context>
<context>
    <name>ExpRecvModel</name>
    <message>
        <location filename="../../cloud/items/exprecvmodel.cpp" line="+10"/>
        <source>From user</source>
        <translation>送信元ユーザー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created (length)</source>
        <translation>作成日時（所要時間）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
</context>
<context>
    <name>ExpRecvWidget</name>
    <message>
        <location filename="../../cards/exprecvwidget.cpp" line="+16"/>
        <source>Received scans</source>
        <translation>受信したスキャン</translation>
    </message>
</context>
<context>
    <name>ExpTypesModel</name>
    <message>
        <location filename="../../cloud/items/exptypesmodel.cpp" line="+23"/>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Finger Scan</source>
        <translation>1本指スキャン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Before-After</source>
        <translation>ビフォー・アフター</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meditation Scan</source>
        <translation>瞑想スキャン</translation>
    </message>
</context>
<context>
    <name>ExperimentPropertyModel</name>
    <message>
        <location filename="../../cloud/experimentpropertymodel.cpp" line="+362"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid return value.</source>
        <translation>無効な戻り値です。</translation>
    </message>
</context>
<context>
    <name>ExportFingerParamsDialog</name>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.ui" line="+6"/>
        <source>Export options</source>
        <translation>エクスポートオプション</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sectors</source>
        <translation>セクター</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+49"/>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+49"/>
        <source>Unselect all</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location filename="../../reports/exportfingerparamsdialog.cpp" line="+50"/>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Please select at least one parameter and sector</source>
        <translation>パラメータとセクターを少なくとも 1 つずつ選択してください</translation>
    </message>
</context>
<context>
    <name>ExtTextBrowser</name>
    <message>
        <location filename="../../widgets/exttextbrowser.cpp" line="+29"/>
        <source>Loading images...</source>
        <translation>画像を読み込み中…</translation>
    </message>
</context>
<context>
    <name>ExtTextEdit</name>
    <message>
        <location filename="../../widgets/exttextedit.cpp" line="+69"/>
        <source>Resize image...</source>
        <translation>画像のサイズ変更...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy image to clipboard</source>
        <translation>画像をクリップボードにコピー</translation>
    </message>
    <message>
        <location line="+629"/>
        <source>Select an image</source>
        <translation>画像を選択</translation>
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
        <translation>ニュース</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read all</source>
        <translation>すべて既読にする</translation>
    </message>
</context>
<context>
    <name>Finger names</name>
    <message>
        <location filename="../../glow/glowsectortables.cpp" line="+24"/>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ear, Nose, Maxillary sinus</source>
        <translation>右耳、鼻、上顎洞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth right side</source>
        <translation>顎、歯（右側）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland, Throat, Larynx, Trachea</source>
        <translation>甲状腺、喉、喉頭、気管</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jaw, Teeth left side</source>
        <translation>顎、歯（左側）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ear, Nose, Maxillary sinus</source>
        <translation>左耳、鼻、上顎洞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>大脳領域（皮質）</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+56"/>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 頸部</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+54"/>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸部</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+52"/>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰部</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+49"/>
        <source>Sacrum, Prostate</source>
        <translation>仙骨、前立腺</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盤領域、前立腺</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+45"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤領域</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending colon</source>
        <translation>上行結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Transverse colon</source>
        <translation>横行結腸</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+52"/>
        <source>Thorax zone, Respiratory system</source>
        <translation>胸部、呼吸器系</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+50"/>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+22"/>
        <source>Right kidney</source>
        <translation>右腎臓</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+42"/>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+47"/>
        <source>Cerebral zone (vessels)</source>
        <translation>大脳領域（血管）</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+54"/>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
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
        <translation>膵臓</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+48"/>
        <source>Adrenal</source>
        <translation>副腎</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+46"/>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+44"/>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+42"/>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+40"/>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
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
        <translation>十二指腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Heart</source>
        <translation>心臓</translation>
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
        <translation>下行結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sigmoid colon</source>
        <translation>S 状結腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum, Prostate</source>
        <translation>直腸、前立腺</translation>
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
        <translation>左腎臓</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Abdominal zone</source>
        <translation>腹部</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Left part of heart</source>
        <translation>心臓の左部</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right part of heart</source>
        <translation>心臓の右部</translation>
    </message>
    <message>
        <location filename="../../document/datafiletables.cpp" line="-141"/>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
</context>
<context>
    <name>FingerPanel</name>
    <message>
        <location filename="../../display/fingerpanel.cpp" line="+96"/>
        <source>Edit image</source>
        <translation>画像の編集</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove finger image</source>
        <translation>指画像を削除</translation>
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
        <translation>セクター</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finger</source>
        <translation>指</translation>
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
        <translation>内側面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>内部ノイズ (%)</translation>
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
        <translation>基準面積</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>外側輪郭の面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Noise level</source>
        <translation>ノイズレベル</translation>
    </message>
</context>
<context>
    <name>FingerSector</name>
    <message>
        <location filename="../../document/fingersector.cpp" line="+105"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End angle</source>
        <translation>終了角度</translation>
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
        <translation>内側面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner noise (%)</source>
        <translation>内部ノイズ (%)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Norm area</source>
        <translation>基準面積</translation>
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
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour area</source>
        <translation>外側輪郭の面積</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+10"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Start contour index</source>
        <translation>開始輪郭インデックス</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>End contour index</source>
        <translation>終了輪郭インデックス</translation>
    </message>
</context>
<context>
    <name>FingerType</name>
    <message>
        <location filename="../../scan/fingertype.cpp" line="+8"/>
        <source>Right thumb</source>
        <translation>右親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <translation>右人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <translation>右中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <translation>右薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <translation>右小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <translation>左親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <translation>左人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <translation>左中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <translation>左薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <translation>左小指</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Right thumb</source>
        <comment>inside a sentence</comment>
        <translation>右親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore</source>
        <comment>inside a sentence</comment>
        <translation>右人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle</source>
        <comment>inside a sentence</comment>
        <translation>右中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring</source>
        <comment>inside a sentence</comment>
        <translation>右薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little</source>
        <comment>inside a sentence</comment>
        <translation>右小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb</source>
        <comment>inside a sentence</comment>
        <translation>左親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore</source>
        <comment>inside a sentence</comment>
        <translation>左人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle</source>
        <comment>inside a sentence</comment>
        <translation>左中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring</source>
        <comment>inside a sentence</comment>
        <translation>左薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little</source>
        <comment>inside a sentence</comment>
        <translation>左小指</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right thumb finger</source>
        <translation>右手の親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <translation>右手の人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <translation>右手の中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <translation>右手の薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <translation>右手の小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <translation>左手の親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <translation>左手の人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <translation>左手の中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <translation>左手の薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <translation>左手の小指</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Right thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>右手の親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right fore finger</source>
        <comment>inside a sentence</comment>
        <translation>右手の人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right middle finger</source>
        <comment>inside a sentence</comment>
        <translation>右手の中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right ring finger</source>
        <comment>inside a sentence</comment>
        <translation>右手の薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right little finger</source>
        <comment>inside a sentence</comment>
        <translation>右手の小指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left thumb finger</source>
        <comment>inside a sentence</comment>
        <translation>左手の親指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left fore finger</source>
        <comment>inside a sentence</comment>
        <translation>左手の人差し指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left middle finger</source>
        <comment>inside a sentence</comment>
        <translation>左手の中指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left ring finger</source>
        <comment>inside a sentence</comment>
        <translation>左手の薬指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left little finger</source>
        <comment>inside a sentence</comment>
        <translation>左手の小指</translation>
    </message>
</context>
<context>
    <name>FingersGridWidget</name>
    <message>
        <location filename="../../display/fingersgridwidget.cpp" line="+305"/>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>FullReportOptionsDialog</name>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="-141"/>
        <location filename="../../reports/energyfullreport.cpp" line="-287"/>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <location line="-26"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>About Velmora</source>
        <translation>Velmora について</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Energy Field</source>
        <translation>エネルギーフィールド</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../reports/energyfullreport.cpp" line="+7"/>
        <source>Area diagram</source>
        <translation>面積ダイアグラム</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+3"/>
        <source>Energy diagram</source>
        <translation>エネルギーダイアグラム</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Energy balance</source>
        <translation>エネルギーバランス</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <location line="+5"/>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+2"/>
        <source>description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+5"/>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+6"/>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+3"/>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="+4"/>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yin - Yang meridians</source>
        <translation>陰陽の経絡</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Functional condition of organs and systems</source>
        <translation>臓器と系統の機能状態</translation>
    </message>
    <message>
        <location filename="../../reports/fullreportoptionsdialog.cpp" line="+75"/>
        <source>Report options</source>
        <translation>レポートオプション</translation>
    </message>
</context>
<context>
    <name>GrabImagePreviewWidget</name>
    <message>
        <location filename="../../scan/grabimagepreviewwidget.cpp" line="+16"/>
        <source>Image preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
</context>
<context>
    <name>GraphsForm</name>
    <message>
        <location filename="../../scan/graphsform.cpp" line="+22"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ImageHistogramWidgetPrivate</name>
    <message>
        <location filename="../../plot/imagehistogramwidget_p.cpp" line="+117"/>
        <source>Pixel count</source>
        <translation>ピクセル数</translation>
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
        <translation>内側輪郭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer contour</source>
        <translation>外側輪郭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glow width</source>
        <translation>発光幅</translation>
    </message>
</context>
<context>
    <name>JSONModel</name>
    <message>
        <location filename="../../cloud/items/jsonmodel.cpp" line="+252"/>
        <source>Invalid return value</source>
        <translation>無効な戻り値</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
</context>
<context>
    <name>JSONTableView</name>
    <message>
        <location filename="../../cards/jsontableview.cpp" line="+142"/>
        <source>Please wait...</source>
        <translation>お待ちください…</translation>
    </message>
</context>
<context>
    <name>JSONTableWidget</name>
    <message>
        <location filename="../../cards/jsontablewidget.cpp" line="+40"/>
        <location line="+1"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+1"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>LabelJSONModel</name>
    <message>
        <location filename="../../cloud/items/labeljsonmodel.cpp" line="+9"/>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>LabelsDialog</name>
    <message>
        <location filename="../../windows/viewer/labelsdialog.ui" line="+6"/>
        <source>Labels [*]</source>
        <translation>ラベル [*]</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Add labels</source>
        <translation>間隔でラベルを追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add label</source>
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/labelsdialog.cpp" line="+93"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか？</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
</context>
<context>
    <name>LabelsIntervalDialog</name>
    <message>
        <location filename="../../windows/comparison/labelsintervaldialog.ui" line="+14"/>
        <source>Labels interval</source>
        <translation>ラベルの間隔</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> minutes</source>
        <translation> 分</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Suffix</source>
        <translation>接尾辞</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-304"/>
        <location line="+167"/>
        <source>Langname</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>LegendWidget</name>
    <message>
        <location filename="../../display/legendwidget.cpp" line="+100"/>
        <source>Legend</source>
        <translation>凡例</translation>
    </message>
</context>
<context>
    <name>LifestyleParams</name>
    <message>
        <location filename="../../interpretation/lifestyleparams.cpp" line="+15"/>
        <location line="+261"/>
        <location filename="../../reports/energycomparereport.cpp" line="-68"/>
        <source>Physical activity</source>
        <translation>身体活動</translation>
    </message>
    <message>
        <location line="-260"/>
        <location line="+9"/>
        <location line="+256"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Nutrition</source>
        <translation>栄養</translation>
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
        <translation>一日の生活リズム</translation>
    </message>
    <message>
        <location line="-276"/>
        <location line="+281"/>
        <location filename="../../reports/energycomparereport.cpp" line="+1"/>
        <source>Hormonal activity</source>
        <translation>ホルモン活動</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>Physical (Dan tien)</source>
        <translation>身体（丹田）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sleeping regime</source>
        <translation>睡眠習慣</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hormones</source>
        <translation>ホルモン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The sphere of physical activity reflects the state of the lower back, the pelvis zone and the lower dan tien, the centre from which the body draws its strength and stamina. Long hours of sitting, little walking and the lack of regular exercise weaken this zone and the circulation of energy through it.</source>
        <translation>身体活動の領域は、腰部、骨盤部、そして身体が力と持久力を得る中心である下丹田の状態を反映します。長時間の座位、歩行不足、定期的な運動の欠如はこの部位とそこを通るエネルギーの循環を弱めます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sphere of nutrition reflects the quality, the amount and the timing of meals. Processed food, eating in haste or late in the evening, irregular meals and overeating burden the digestive organs and take away the energy that food should give.</source>
        <translation>栄養の領域は、食事の質、量、タイミングを反映します。加工食品、急いでの食事や夜遅い食事、不規則な食事、食べ過ぎは消化器に負担をかけ、食べ物が本来与えるべきエネルギーを奪います。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of environment reflects the influence of the surroundings on the body. Stale indoor air, dust, little daylight and the constant exposure to the electromagnetic fields of devices and networks are the usual disturbances of modern life.</source>
        <translation>環境の領域は、周囲が身体に与える影響を反映します。よどんだ室内の空気、ほこり、日光不足、機器やネットワークの電磁場への常時の曝露は、現代生活によく見られる障害です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of psychology reflects the emotional load. Stress at work and at home, the speed of modern life and the flood of information keep the nervous system in tension and leave little room for rest and recovery.</source>
        <translation>心理の領域は、感情的な負荷を反映します。職場や家庭でのストレス、現代生活のスピード、情報の洪水は神経系を緊張させ続け、休息と回復の余地をほとんど残しません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of the regime of the day reflects the quality of sleep and rest. Artificial light in the evening, screens of phones and computers before bedtime and an irregular daily rhythm disturb falling asleep and the depth of sleep.</source>
        <translation>一日の生活リズムの領域は、睡眠と休息の質を反映します。夜の人工照明、就寝前のスマートフォンやパソコンの画面、不規則な生活リズムは寝つきと睡眠の深さを妨げます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The sphere of hormonal activity reflects the work of the hormones that regulate growth, metabolism, mood and reproduction. Stress, an unbalanced diet, lack of sleep and age-related changes are frequent causes of their disturbances.</source>
        <translation>ホルモン活動の領域は、成長、代謝、気分、生殖を調節するホルモンの働きを反映します。ストレス、偏った食事、睡眠不足、加齢による変化がその乱れのよくある原因です。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Physical activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Movement is the source of strength.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Daily movement&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Walk:&lt;/b&gt; at least 30 minutes a day at a brisk pace.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breaks:&lt;/b&gt; stand up and move for a few minutes every hour of sitting.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Exercise&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Core and pelvis:&lt;/b&gt; exercises for the lower back, the abdomen and the hips two or three times a week.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Breathing:&lt;/b&gt; slow abdominal breathing that directs attention to the lower dan tien.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;身体活動&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;運動は力の源です。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;日々の運動&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;歩く：&lt;/b&gt;1 日 30 分以上、早足で歩きましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;休憩：&lt;/b&gt;座っている 1 時間ごとに立ち上がって数分間体を動かしましょう。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;エクササイズ&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;体幹と骨盤：&lt;/b&gt;腰、腹部、股関節のエクササイズを週 2～3 回行いましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;呼吸：&lt;/b&gt;下丹田に意識を向けたゆっくりとした腹式呼吸を行いましょう。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Nutrition&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;We are what we eat, and when we eat it.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Quality of food&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fresh food:&lt;/b&gt; prefer vegetables, fruit, whole grains and little processed food.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Water:&lt;/b&gt; drink enough clean water during the day.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm of meals&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regularity:&lt;/b&gt; eat at the same times of the day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Evening:&lt;/b&gt; have the last meal two or three hours before sleep.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calm:&lt;/b&gt; eat slowly and without screens.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;栄養&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;私たちは、何をいつ食べるかでできています。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;食事の質&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;新鮮な食品：&lt;/b&gt;野菜、果物、全粒穀物を選び、加工食品は控えめにしましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;水：&lt;/b&gt;日中に十分なきれいな水を飲みましょう。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;食事のリズム&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;規則正しさ：&lt;/b&gt;毎日同じ時間に食事をしましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;夜：&lt;/b&gt;最後の食事は就寝の 2～3 時間前に済ませましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;落ち着き：&lt;/b&gt;画面を見ずにゆっくり食べましょう。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Environment&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;The space around us shapes the energy within us.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Air and light&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Airing:&lt;/b&gt; air the rooms several times a day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Daylight:&lt;/b&gt; spend time outdoors every day, in nature when you can.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Devices&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Distance:&lt;/b&gt; keep phones and routers away from the bed.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Pauses:&lt;/b&gt; switch devices off when they are not needed.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;環境&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;私たちを取り巻く空間が、内なるエネルギーを形作ります。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;空気と光&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;換気：&lt;/b&gt;1 日に数回、部屋の換気をしましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;日光：&lt;/b&gt;毎日屋外で、できれば自然の中で過ごしましょう。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;機器&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;距離：&lt;/b&gt;スマートフォンやルーターはベッドから離して置きましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;休止：&lt;/b&gt;不要なときは機器の電源を切りましょう。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Psychology&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Calm is a skill that can be learned.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Stress&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Relaxation:&lt;/b&gt; practise meditation or breathing exercises every day.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Priorities:&lt;/b&gt; plan the day and leave room for rest.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Information&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Limits:&lt;/b&gt; set times for news and social networks.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contact:&lt;/b&gt; spend time with people who give you support.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;心理&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;落ち着きは身につけられるスキルです。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;ストレス&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;リラクゼーション：&lt;/b&gt;毎日瞑想や呼吸法を行いましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;優先順位：&lt;/b&gt;一日の予定を立て、休息の時間を確保しましょう。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;情報&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;制限：&lt;/b&gt;ニュースや SNS を見る時間を決めましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;交流：&lt;/b&gt;支えてくれる人と過ごす時間を持ちましょう。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Regime of the day&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Good sleep is the foundation of a good day.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Evening&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Screens:&lt;/b&gt; put screens away an hour before bedtime.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light:&lt;/b&gt; dim the lights in the evening and sleep in darkness.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Rhythm&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Regular hours:&lt;/b&gt; go to bed and get up at the same time, also at weekends.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Morning:&lt;/b&gt; get daylight soon after waking up.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;一日の生活リズム&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;良い睡眠は良い一日の土台です。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;夜&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;画面：&lt;/b&gt;就寝の 1 時間前には画面を見るのをやめましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;照明：&lt;/b&gt;夜は照明を暗くし、暗い部屋で眠りましょう。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;リズム&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;規則正しい時間：&lt;/b&gt;週末も含め、同じ時間に寝て同じ時間に起きましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;朝：&lt;/b&gt;起床後すぐに日光を浴びましょう。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;Hormonal activity&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;Balance of the hormones is balance of life.&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;Support&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sleep:&lt;/b&gt; sleep enough, as most hormones follow the daily rhythm.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Diet:&lt;/b&gt; avoid excess sugar and eat enough healthy fats and protein.&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Care&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Stress:&lt;/b&gt; reduce chronic stress, which disturbs the whole hormonal system.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Check-ups:&lt;/b&gt; have your hormone levels checked by a doctor when complaints persist.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;span class=&quot;subdescr&quot;&gt;&lt;b&gt;ホルモン活動&lt;/b&gt;&lt;/span&gt;&lt;br&gt;&lt;br&gt;&lt;i&gt;ホルモンのバランスは生活のバランスです。&lt;/i&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;サポート&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;睡眠：&lt;/b&gt;ほとんどのホルモンは一日のリズムに従うため、十分に眠りましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;食事：&lt;/b&gt;糖分の摂りすぎを避け、良質な脂質とたんぱく質を十分に摂りましょう。&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;ケア&lt;/b&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;ストレス：&lt;/b&gt;ホルモン系全体を乱す慢性的なストレスを減らしましょう。&lt;/li&gt;&lt;li&gt;&lt;b&gt;検査：&lt;/b&gt;不調が続く場合は、医師にホルモン値を検査してもらいましょう。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+115"/>
        <location line="+23"/>
        <source>Low</source>
        <translation>低い</translation>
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
        <translation>ライフスタイルの領域</translation>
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
        <translation>%1 を終了しますか？</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.ui" line="+80"/>
        <source>Login</source>
        <comment>field label</comment>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Login</source>
        <comment>button</comment>
        <translation>ログイン</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Remember me</source>
        <translation>ログイン情報を保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Don&apos;t need to connect?</source>
        <translation>接続不要ですか？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Work offline</source>
        <translation>オフラインで作業</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete my account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../cloud/logindialog.cpp" line="+108"/>
        <source>This desktop has no secret store, so the password cannot be remembered here: only the login is.</source>
        <translation>このデスクトップにはシークレットストアがないため、パスワードは保存できません。保存されるのはログイン名のみです。</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../cloud/loginmanager.cpp" line="+105"/>
        <source>Can&apos;t init data source.</source>
        <translation>データソースを初期化できません。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The setting service/logindatakey of the settings file is not a 64-bit hexadecimal number. Correct or remove it to sign in.</source>
        <translation>設定ファイルの service/logindatakey が 64 ビットの 16 進数ではありません。サインインするには修正または削除してください。</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン名またはパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are using old version of %1 software. Please update your %1.</source>
        <translation>古いバージョンの %1 ソフトウェアを使用しています。%1 を更新してください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The service refused the login (code %1).</source>
        <translation>サービスがログインを拒否しました（コード %1）。</translation>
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
        <translation>手動スケール</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
</context>
<context>
    <name>LumexEmulator</name>
    <message>
        <location filename="../../device/transports/lumexemulator.cpp" line="+67"/>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan on</source>
        <translation>ファン オン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan timeout</source>
        <translation>ファンのタイムアウト</translation>
    </message>
</context>
<context>
    <name>LumexVelmora</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora.cpp" line="+47"/>
        <source>Black level [0..255]</source>
        <translation>黒レベル [0..255]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Gain [0..255]</source>
        <translation>ゲイン [0..255]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discharge energy [0..255]</source>
        <translation>放電エネルギー [0..255]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency, x100 Hz</source>
        <translation>周波数、x100 Hz</translation>
    </message>
</context>
<context>
    <name>LumexVelmora2</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora2.cpp" line="+29"/>
        <source>Power level [0..100]</source>
        <translation>出力レベル [0..100]</translation>
    </message>
</context>
<context>
    <name>LumexVelmora3</name>
    <message>
        <location filename="../../device/protocols/lumexvelmora3.cpp" line="+275"/>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Device type</source>
        <translation>デバイスタイプ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Advance</source>
        <translation>先行</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cable</source>
        <translation>ケーブル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan on</source>
        <translation>ファン オン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan timeout</source>
        <translation>ファンのタイムアウト</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cut</source>
        <translation>左カット</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindow.ui" line="+67"/>
        <location line="+1"/>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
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
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>My Account</source>
        <translation>マイアカウント</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save debug information...</source>
        <translation>デバッグ情報を保存...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One Finger</source>
        <translation>1本指</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database</source>
        <translation>データベース</translation>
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
        <translation>受信</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload offline experiments</source>
        <translation>オフラインスキャンをアップロード</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recorded videos</source>
        <translation>録画した動画</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>View debug information...</source>
        <translation>デバッグ情報を表示...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Tune device</source>
        <translation>デバイスの調整</translation>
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
        <translation>ニュース</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindow.cpp" line="+876"/>
        <source>Open File...</source>
        <translation>ファイルを開く...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 ファイル (*.vdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Please stop the experiment.</source>
        <translation>スキャンを停止してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Can&apos;t close while uploading.</source>
        <translation>アップロード中は閉じられません。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save debug information</source>
        <translation>デバッグ情報を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zip files (*.zip)</source>
        <translation>Zip ファイル (*.zip)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving debug information</source>
        <translation>デバッグ情報を保存中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Can&apos;t write the file %1.</source>
        <translation>ファイル %1 を書き込めません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New version of %1 is available (&lt;b&gt;%2&lt;/b&gt;). Would you like to download and install now?</source>
        <translation>%1 の新しいバージョン（&lt;b&gt;%2&lt;/b&gt;）が利用可能です。今すぐダウンロードしてインストールしますか？</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The updater %1 could not be started.</source>
        <translation>アップデーター %1 を起動できませんでした。</translation>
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
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>X 軸のスケールを拡大</translation>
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
        <translation>X 軸のスケールを縮小</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>選択範囲を新しいファイルに保存</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Y 軸のスケールを拡大</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y 軸のスケールを縮小</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>選択範囲を印刷</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/medwindow.cpp" line="-338"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+82"/>
        <location line="+11"/>
        <location line="+110"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>ファイルが変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cut selected ?</source>
        <translation>選択範囲を切り取りますか？</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
</context>
<context>
    <name>MonStatwindow</name>
    <message>
        <source>An area is tested against the stretch of equal length before it, its background. Where that stretch begins before the recording, the area is tested against the part within the recording when that holds at least %1 points (their number follows the area&apos;s), else it is not tested (–).</source>
        <translation>各区間は、その前にある同じ長さの区間（背景）に対して検定されます。その区間が記録の開始より前から始まる場合、記録内の部分が %1 点以上あればその部分に対して検定され（その点数は区間の点数の後に示されます）、そうでなければ検定されません（–）。</translation>
    </message>
    <message>
        <source>–: the two-sample tests are not available (their module is missing or does not fit this version of the program).</source>
        <translation>–：2 標本検定は利用できません（そのモジュールがないか、このバージョンのプログラムに合いません）。</translation>
    </message>
    <message>
        <location filename="../../windows/detail/monstatwindow.ui" line="+6"/>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Put labels at the beginning and at the end of the areas of influence and background areas. As a result of calculation statistical difference between mentioned areas will be evaluated. Use right mouse button to add label.</source>
        <translation>影響区間と背景区間の始まりと終わりにラベルを配置してください。計算の結果、これらの区間の統計的な差が評価されます。ラベルを追加するには右クリックしてください。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Edit labels</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+32"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Increase X scale</source>
        <translation>X 軸のスケールを拡大</translation>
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
        <translation>X 軸のスケールを縮小</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Increase Y scale</source>
        <translation>Y 軸のスケールを拡大</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y 軸のスケールを縮小</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Type of the environment</source>
        <translation>環境の種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use</source>
        <translation>用途</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Influence on a person</source>
        <translation>人への影響</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Level of Environment, rel. units</source>
        <translation>環境の活性レベル、相対単位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hypoactive / geopatogenic stress</source>
        <translation>低活性 / ジオパシックストレス</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <location line="+4"/>
        <source>No use</source>
        <translation>使用しない</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Slows down drastically, sucks the energy</source>
        <translation>著しく減速させ、エネルギーを奪う</translation>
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
        <translation>瞑想</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slowing down the metabolism, calming down</source>
        <translation>代謝を遅くし、落ち着かせる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>26-40</source>
        <translation>26-40</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal activity</source>
        <translation>通常の活性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep, restoring the energy, leisure</source>
        <translation>睡眠、エネルギーの回復、余暇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maintaining normal functional activity</source>
        <translation>正常な機能的活動を維持</translation>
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
        <translation>仕事、スポーツ活動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activation of metabolism</source>
        <translation>代謝の活性化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>56-75</source>
        <translation>56-75</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyperactive</source>
        <translation>過活性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hyperactivation, fast exhaustion</source>
        <translation>過剰な活性化、急速な消耗</translation>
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
        <translation>ストレスレベルの無秩序な変化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <location line="+194"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points</source>
        <translation>ポイント数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>長さ</translation>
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
        <translation>値</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+2"/>
        <source>Student&apos;s t-test</source>
        <translation>スチューデントの t 検定</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Mann-Whitney U-test</source>
        <translation>マン・ホイットニーの U 検定</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+16"/>
        <source>Activity Level of Environment</source>
        <translation>環境の活性レベル</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>rel. units</source>
        <translation>相対単位</translation>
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
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit labels</source>
        <translation>ラベルを編集</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+46"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Increase X scale</source>
        <translation>X 軸のスケールを拡大</translation>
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
        <translation>X 軸のスケールを縮小</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To begin</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save selected</source>
        <translation>選択範囲を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save selected to new file</source>
        <translation>選択範囲を新しいファイルに保存</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Increase Y scale</source>
        <translation>Y 軸のスケールを拡大</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Decrease Y scale</source>
        <translation>Y 軸のスケールを縮小</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Print selected</source>
        <translation>選択範囲を印刷</translation>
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
        <translation>解析</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud</source>
        <translation>クラウド図</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/monwindow.cpp" line="-399"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Play video</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+11"/>
        <location line="+105"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="-115"/>
        <source>The file has been modified.
Do you want to save your changes?</source>
        <translation>ファイルが変更されています。
変更を保存しますか？</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+238"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Cut selected ?</source>
        <translation>選択範囲を切り取りますか？</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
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
        <translation>相対単位</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>10E-2 J</source>
        <translation>10E-2 J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Area deviation</source>
        <translation>面積の偏差</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+102"/>
        <source>Entropy</source>
        <translation>エントロピー</translation>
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
        <translation>時刻</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Mid area</source>
        <translation>中間面積</translation>
    </message>
    <message>
        <location line="+572"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>NeuroReport</name>
    <message>
        <location filename="../../reports/neuroreport.cpp" line="+29"/>
        <source>The level of self-actualization of the individual.</source>
        <translation>個人の自己実現のレベル。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A confident person does not need to prove his/her worthiness to themselves or anyone. Or the person has a concrete goal: to show himself/herself as a specialist or as a personality.</source>
        <translation>自信のある人は、自分にも他人にも自分の価値を証明する必要がありません。あるいは、専門家または人として自分を示すという具体的な目標があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person needs to realize or show himself/herself in society, and there are too many people and situations before which he/she feels the need to prove himself/herself.</source>
        <translation>社会の中で自分を実現したり示したりする必要があり、自分を証明しなければならないと感じる人や状況があまりにも多い状態です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very insecure and worries about how others perceive him/her.&lt;br&gt;Or the person is in a state of panic because of specific changes in life or increased anxiety of a psychophysiological nature.</source>
        <translation>非常に自信がなく、他人からどう見られているかを気にしています。&lt;br&gt;あるいは、人生の特定の変化や心理生理的な不安の高まりにより、パニック状態にあります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The person is depressed or so tired that he or she doesn&apos;t care who or what anyone thinks of them/her.</source>
        <translation>気分が落ち込んでいるか、非常に疲れていて、誰にどう思われても気にならない状態です。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stability of social self-perception, the comfort of the social environment.</source>
        <translation>社会的な自己認識の安定性、社会環境の快適さ。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is relaxed. He/she trusts life, or is concentrated on one concrete goal of improving his/her comfort.</source>
        <translation>リラックスしています。人生を信頼しているか、快適さを高めるという一つの具体的な目標に集中しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A person has several different equally essential tasks of comfort and security: plans and priorities change, and there are doubts about how to improve comfort.</source>
        <translation>快適さと安全に関して同じくらい重要な課題をいくつも抱えています。計画や優先順位が変わり、快適さを高める方法に迷いがあります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is experiencing stress related to:&lt;br&gt;- the loss of security;&lt;br&gt;- global changes in life;&lt;br&gt;- psycho-emotional disorders.</source>
        <translation>次のことに関連するストレスを受けています：&lt;br&gt;- 安心感の喪失；&lt;br&gt;- 人生における大きな変化；&lt;br&gt;- 心理的・情緒的な障害。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly exhausted psycho-emotionally, and has no strength to improve comfort or relations; he/she is waiting it out.</source>
        <translation>疲れており、心理的・情緒的に消耗している可能性があり、快適さや人間関係を改善する力がなく、状況が過ぎるのを待っています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the need for an active, friendly external atmosphere: the working space, material creativity or a global change of surroundings.</source>
        <translation>活動的で友好的な外部の雰囲気（職場環境、物質的な創造、または環境の大きな変化）の必要性。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the need to create comfort for oneself and loved ones, or the need to be alone with oneself, or the need for tactile contact with loved ones (hugs, etc.).</source>
        <translation>自分や大切な人のために快適さを作り出す必要性、一人になる必要性、または大切な人との触れ合い（ハグなど）の必要性。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Situational control.</source>
        <translation>状況のコントロール。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either there are too many changes in a person&apos;s life at once, or control over a situation has been lost and the person is searching for a solution.</source>
        <translation>人生で一度に多くの変化が起きているか、状況のコントロールを失い、解決策を探しています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of panic:&lt;br&gt;- because of irrational fear;&lt;br&gt;- because of uncontrollable adverse events that significantly change a person&apos;s life.</source>
        <translation>次の理由でパニック状態にあります：&lt;br&gt;- 理由のない恐れ；&lt;br&gt;- 人生を大きく変える、制御できない悪い出来事。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, possibly psycho-emotionally exhausted. Situational control is impossible.</source>
        <translation>疲れており、心理的・情緒的に消耗している可能性があります。状況をコントロールすることはできません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Emotional lability.</source>
        <translation>感情の不安定性。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of satisfaction with emotional contact. Or the emotions are concentrated on one concrete object.</source>
        <translation>感情的な触れ合いに満足しています。あるいは、感情が一つの具体的な対象に集中しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person has a mobile type of character, or there are several objects of emotion at once and the feelings are undecided.</source>
        <translation>性格的に変わりやすいタイプであるか、感情の対象が同時にいくつもあり、気持ちが定まっていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The person is in severe stress, panic, and unstable psycho-emotional state due to the following:&lt;br&gt;- acute stress;&lt;br&gt;- prolonged stress;&lt;br&gt;- illness;&lt;br&gt;- a reaction to drugs or stimulants.</source>
        <translation>次の理由で、強いストレス、パニック、不安定な心理・情緒状態にあります：&lt;br&gt;- 急性ストレス；&lt;br&gt;- 長期にわたるストレス；&lt;br&gt;- 病気；&lt;br&gt;- 薬物や刺激物への反応。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is tired, perhaps in a depressed state of mind, and due to this, is not capable of displays of emotion and does not seek support from others or attention.</source>
        <translation>疲れており、気分が落ち込んでいる可能性があります。そのため感情を表に出すことができず、他者からの支えや関心を求めません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either a person&apos;s field of activity is connected with care, love, and empathy to the outside world (caring professions), or the person feels love for people beyond the family.</source>
        <translation>活動分野が外の世界への思いやり、愛、共感と結びついている（ケアの職業）か、家族以外の人々に愛情を感じています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are specific, close people to whom a person feels all feelings and from whom he/she expects warm feelings in return.</source>
        <translation>あらゆる感情を向け、温かい気持ちが返ってくることを期待する、特定の身近な人がいます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Communication readiness.</source>
        <translation>コミュニケーションへの準備性。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a harmonious, good state. There is no need for communication, or the person is concentrated on one communication task.</source>
        <translation>調和の取れた良い状態です。コミュニケーションの必要がないか、一つのコミュニケーション課題に集中しています。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Either the person experiences a conflict between the need to communicate and not being ready to do so. Or there is a lack of communication, the profession or the personality type demands it, or there are no priorities.</source>
        <translation>コミュニケーションの必要性と準備ができていないこととの間で葛藤しているか、コミュニケーションが不足しています。職業や性格タイプがそれを求めているか、優先順位がありません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Either the person is experiencing a mighty conflict between the need to communicate and not being ready to do so, or is in panic or shock, under long stress or in chronic fatigue.</source>
        <translation>コミュニケーションの必要性と準備ができていないこととの間で強い葛藤を抱えているか、パニックやショック状態、長期のストレス、または慢性疲労の状態にあります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired, possibly psycho-emotionally exhausted, and unprepared for communication.</source>
        <translation>非常に疲れており、心理的・情緒的に消耗している可能性があり、コミュニケーションの準備ができていません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Either the need to communicate only with close people (not willingness to communicate with strangers), or the need to communicate with a close person or discuss a particular topic.</source>
        <translation>身近な人とだけコミュニケーションをとる必要性（見知らぬ人とは関わりたくない）、または身近な人と話したり特定の話題について話し合ったりする必要性。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conscious-subconscious balance.</source>
        <translation>意識と潜在意識のバランス。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person is in a state of harmony, in a calm state: there are no anxieties and no decisions that need intuition.</source>
        <translation>調和の取れた穏やかな状態です。不安はなく、直観を必要とする決断もありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either the person is anxious because he/she senses danger but cannot determine where it is coming from. Or there are too many disturbing objects, or the person feels insecure.</source>
        <translation>危険を感じているもののその出所がわからず不安を抱えているか、気がかりな対象が多すぎるか、不安定さを感じています。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Either a person experiences irrational fear of a particular object, or is fixed on a decision that has to be made without data, or only needs to rest.</source>
        <translation>特定の対象に理由のない恐れを抱いているか、データなしで下さなければならない決断にとらわれているか、単に休息が必要です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>concentration on the need to anticipate developments or make decisions under conditions of uncertainty related to society or work tasks (managers, analysts, investors, rescuers).</source>
        <translation>社会や仕事上の課題に関して、先の展開を予測したり不確実な状況で決断を下したりする必要性への集中（管理職、アナリスト、投資家、救助隊員）。</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A person needs to show himself/herself as a specialist or leader in the social sphere. This comes with a new job or position, a new school or a new team.</source>
        <translation>社会的な場で専門家やリーダーとして自分を示す必要があります。これは新しい仕事や役職、新しい学校や新しいチームに伴うものです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Or need to prove something to oneself. The person makes high demands on himself/herself, or wishes to prove his/her worth to someone close.</source>
        <translation>あるいは、自分自身に何かを証明する必要があります。自分に高い要求を課しているか、身近な人に自分の価値を証明したいと願っています。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The person is at peace with himself and the world. Control is not required, or the person controls one concrete situation.</source>
        <translation>自分自身とも世界とも調和しています。コントロールは必要ないか、一つの具体的な状況をコントロールしています。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The need for management and control in society. It comes with official duties, or with the wish to control what is beyond one&apos;s reach.</source>
        <translation>社会における管理とコントロールの必要性。職務上の義務、または手の届かないものをコントロールしたいという願いに伴うものです。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The need for management and control in the family. The person forces others, or gets things done by an effort of will.</source>
        <translation>家庭における管理とコントロールの必要性。他者に強制するか、意志の力で物事を成し遂げます。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The need to communicate with society. It comes with official duties or with a situational need.</source>
        <translation>社会とコミュニケーションをとる必要性。職務上の義務、または状況上の必要に伴うものです。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The person may be prone to panic attacks. The state of anxiety is unstable, or the personality is very impressionable.</source>
        <translation>パニック発作を起こしやすい可能性があります。不安の状態が不安定であるか、非常に感受性の強い性格です。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>focusing on the need to anticipate developments or make decisions under uncertainty related to personal goals. It may also be an intuitive feeling of someone close.</source>
        <translation>個人的な目標に関して、先の展開を予測したり不確実な状況で決断を下したりする必要性への集中。身近な人に対する直観的な感覚である場合もあります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The level of intellectual concentration.</source>
        <translation>知的集中のレベル。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The person in a harmonious, full-of-strength state. He/she is not engaged intellectually, or is focused on one task or super-idea.</source>
        <translation>調和が取れ、力に満ちた状態です。知的な活動をしていないか、一つの課題や大きな構想に集中しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Either a person is very mobile by nature, unable to concentrate on one task for a long time. Or there are several equally important intellectual tasks.</source>
        <translation>性格的に非常に変わりやすく、一つの課題に長く集中できないか、同じくらい重要な知的課題がいくつもあります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is in a state of deconcentration, absent-mindedness due to:&lt;br&gt;- stress or panic;&lt;br&gt;- illness;&lt;br&gt;- drugs;&lt;br&gt;- fatigue together with urgent tasks.</source>
        <translation>次の理由で集中力が低下し、注意散漫な状態です：&lt;br&gt;- ストレスまたはパニック；&lt;br&gt;- 病気；&lt;br&gt;- 薬物；&lt;br&gt;- 疲労と差し迫った課題の重なり。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is very tired and unable to engage in intellectual activities.</source>
        <translation>非常に疲れており、知的な活動に取り組むことができません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for business or socially essential purposes.</source>
        <translation>仕事や社会的に重要な目的のために、課題へ知的に集中する必要性。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The need for intellectual concentration on a task for personal purposes or the mission excites the person.</source>
        <translation>個人的な目的のために課題へ知的に集中する必要性、またはその使命が本人を奮い立たせています。</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The level of psychodynamics</source>
        <translation>心理力動のレベル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Psychodynamics are stable: a stable, solid nervous system. The person is in a harmonious, satisfied state, or is concentrated on one goal.</source>
        <translation>心理力動は安定しています。安定した強い神経系です。調和が取れ満足した状態にあるか、一つの目標に集中しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Psychodynamics is mobile. Possible causes:&lt;br&gt;- many small tasks;&lt;br&gt;- too many tasks;&lt;br&gt;- several moderately important tasks;&lt;br&gt;- mental or physical fatigue.</source>
        <translation>心理力動は変動的です。考えられる原因：&lt;br&gt;- 多くの小さな課題；&lt;br&gt;- 課題が多すぎる；&lt;br&gt;- 中程度に重要な課題がいくつもある；&lt;br&gt;- 精神的または身体的な疲労。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Psychodynamics is unstable. High lability. Weak nervous system. The person is very nervous, the motives jump, anxiety is high or panic sets in.</source>
        <translation>心理力動は不安定です。変動性が高く、神経系が弱い状態です。非常に神経質で、動機が揺れ動き、不安が強いかパニックに陥っています。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Neurodynamic characteristics</source>
        <translation>神経力学的特性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a balanced state. He/she easily realizes in any task he/she is familiar with. He/she is capable of both active activity and activity requiring concentration.</source>
        <translation>バランスの取れた状態です。慣れた課題であれば容易に力を発揮できます。活発な活動にも集中を要する活動にも対応できます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dominance of arousal processes</source>
        <translation>興奮過程の優位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person is in a state of hyperactivity and emotional solid excitement. Measured, careful work is impossible now; intensive physical activity helps.</source>
        <translation>過活動と強い情緒的興奮の状態にあります。現在は慎重で丁寧な作業はできません。強めの身体活動が役立ちます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The person is easy to rise - can easily start to act. Active tasks come easier than quiet ones, and moving helps to concentrate.</source>
        <translation>腰が軽く、すぐに行動を起こせます。静かな課題より活動的な課題の方が取り組みやすく、体を動かすと集中しやすくなります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominance of inhibition processes</source>
        <translation>抑制過程の優位</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A person in a highly inhibited state. It may be a meditative or deeply concentrated state, or severe fatigue; mild physical activity and massage help.</source>
        <translation>強い抑制状態にあります。瞑想状態や深い集中状態、または強い疲労の可能性があります。軽い身体活動やマッサージが役立ちます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A person is inclined to sedentary activity associated with increased concentration and assiduity. He/she works best in quiet and needs time to mobilise; a light warm-up helps.</source>
        <translation>集中力と根気を要する座り仕事に向いています。静かな環境で最も力を発揮し、取りかかるまでに時間が必要です。軽いウォーミングアップが役立ちます。</translation>
    </message>
</context>
<context>
    <name>NewExpWidget</name>
    <message>
        <location filename="../../scan/newexpwidget.ui" line="+6"/>
        <source>Experiment</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calibration data doesn&apos;t exist or is obsolete. Please proceed to calibration.</source>
        <translation>キャリブレーションデータが存在しないか古くなっています。キャリブレーションを行ってください。</translation>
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
        <translation>インポート</translation>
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
        <translation>ラベルを追加</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+193"/>
        <location line="+166"/>
        <location line="+238"/>
        <location line="+110"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="-695"/>
        <source>&lt;b&gt;Please wait. Background evaluation.&lt;/b&gt;</source>
        <translation>&lt;b&gt;お待ちください。背景を評価中です。&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+166"/>
        <location line="+165"/>
        <location filename="../../scan/newexpwidget.cpp" line="+170"/>
        <source>Fan</source>
        <translation>ファン</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Apply your &lt;b&gt;right thumb (1R)&lt;/b&gt; finger to the electrode.&lt;br /&gt;&lt;br /&gt;After that press &lt;b&gt;SCAN&lt;/b&gt; button.</source>
        <translation>&lt;b&gt;右手の親指（1R）&lt;/b&gt;を電極に当ててください。&lt;br /&gt;&lt;br /&gt;その後、&lt;b&gt;スキャン&lt;/b&gt;ボタンを押してください。</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+166"/>
        <location line="+190"/>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <location line="-337"/>
        <location line="+166"/>
        <location line="+244"/>
        <location line="+193"/>
        <location line="+30"/>
        <location filename="../../scan/newexpwidget.cpp" line="-189"/>
        <source>Please wait...</source>
        <translation>お待ちください…</translation>
    </message>
    <message>
        <location line="-617"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Auto clean</source>
        <translation>自動クリーニング</translation>
    </message>
    <message>
        <location line="-404"/>
        <location line="+166"/>
        <location line="+244"/>
        <source>Clean</source>
        <translation>クリーニング</translation>
    </message>
    <message>
        <location line="-399"/>
        <location line="+1"/>
        <location line="+165"/>
        <location line="+1"/>
        <source>Ellipse up</source>
        <translation>楕円を上へ</translation>
    </message>
    <message>
        <location line="-150"/>
        <location line="+166"/>
        <location line="+230"/>
        <source>Analyze</source>
        <translation>解析</translation>
    </message>
    <message>
        <location line="-357"/>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Place your &lt;b&gt;right thumb&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;右手の親指&lt;/b&gt;をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>One Finger Scan</source>
        <translation>1本指スキャン</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Please select finger to scan</source>
        <translation>スキャンする指を選択してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Place your finger on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>指をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Scan series</source>
        <translation>連続スキャン</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Images</source>
        <translation>画像</translation>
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
        <translation>秒</translation>
    </message>
    <message>
        <location line="+75"/>
        <location line="+96"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device info</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Insert the metal cylinder to the lens window of the device and click &lt;b&gt;Start&lt;/b&gt;. Before calibration clean glass surfaces with dry cloth.</source>
        <translation>金属シリンダーをデバイスのレンズ窓に挿入し、&lt;b&gt;開始&lt;/b&gt;をクリックしてください。キャリブレーションの前に、ガラス面を乾いた布で拭いてください。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Image preview</source>
        <translation>画像プレビュー</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Add a note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select device</source>
        <translation>デバイスを選択</translation>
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
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Calculation and visualization not available in offline mode. Conduct Tolvane scan offline and log into the %1 software to view results.</source>
        <translation>オフラインモードでは計算と表示は利用できません。Tolvane スキャンをオフラインで行い、%1 ソフトウェアにログインして結果を確認してください。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Place item on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>対象物をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Please be patient. This may take a few moments.</source>
        <translation>しばらくお待ちください。少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find your %1 device!</source>
        <translation>%1 デバイスが見つかりません！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect the device to your computer now.</source>
        <translation>今すぐデバイスをコンピューターに接続してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed!</source>
        <translation>キャリブレーションに失敗しました！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please check the position of the metal cylinder and both contact ends of the calibration wire and try again. If this message will appear again - please contact your dealer.</source>
        <translation>金属シリンダーの位置とキャリブレーションワイヤーの両端の接触を確認して、もう一度お試しください。このメッセージが再び表示される場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Preparing your results</source>
        <translation>結果を準備中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recalculating fingers</source>
        <translation>指を再計算中</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please take out the metal cylinder insert, ventilate the area around the glass electrode and put the metal cylinder insert back.</source>
        <translation>金属シリンダーインサートを取り外し、ガラス電極の周囲を換気してから、金属シリンダーインサートを元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Next cycle will start in %n second(s)</source>
        <translation>
            <numerusform>次のサイクルは%n秒後に開始します</numerusform>
        </translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Select directory containing finger images</source>
        <translation>指画像が保存されているフォルダーを選択してください</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Scan complete. Please click &lt;b&gt;Analyze&lt;/b&gt; to submit.</source>
        <translation>スキャンが完了しました。送信するには&lt;b&gt;解析&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>Please wait %n seconds...</source>
        <translation>
            <numerusform>%n秒お待ちください…</numerusform>
        </translation>
    </message>
    <message>
        <location line="+98"/>
        <source>The recording could not be sent to the server. It is kept on this computer and can be sent later from the &lt;b&gt;Upload&lt;/b&gt; page.</source>
        <translation>記録をサーバーに送信できませんでした。記録はこのコンピューターに保存されており、後で&lt;b&gt;アップロード&lt;/b&gt;ページから送信できます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+450"/>
        <source>Error calculating data. Please try again.</source>
        <translation>データの計算中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="-393"/>
        <source>Fan (%1)</source>
        <translation>ファン (%1)</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Place your &lt;b&gt;%1&lt;/b&gt; on the device lens and either press the spacebar or click on &lt;b&gt;Scan&lt;/b&gt;.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;をデバイスのレンズに置き、スペースキーを押すか&lt;b&gt;スキャン&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Stop experiment ?</source>
        <translation>スキャンを停止しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing has been recorded yet. Stop the experiment without a result?</source>
        <translation>まだ何も記録されていません。結果なしでスキャンを停止しますか？</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter label</source>
        <translation>ラベルを入力してください</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+77"/>
        <location line="+66"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Change current finger and recalculate?</source>
        <translation>現在の指を変更して再計算しますか？</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Remove finger image?</source>
        <translation>指画像を削除しますか？</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No image</source>
        <translation>画像なし</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Calibration complete.</source>
        <translation>キャリブレーションが完了しました。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device has been reset.</source>
        <translation>デバイスがリセットされました。</translation>
    </message>
    <message>
        <source>No calibration needed</source>
        <translation>キャリブレーションは不要です</translation>
    </message>
    <message>
        <source>Cancel the series? The captured pictures will be discarded.</source>
        <translation>連続スキャンを中止しますか？撮影した画像は破棄されます。</translation>
    </message>
    <message>
        <source>An image&apos;s stored picture could not be measured, so its point is missing from the series.</source>
        <translation>保存された画像の1枚を測定できなかったため、連続スキャンからその点が抜けています。</translation>
    </message>
    <message>
        <source>Images still needed for &lt;b&gt;Analyze&lt;/b&gt;: %1</source>
        <translation>&lt;b&gt;解析&lt;/b&gt;するには、あと%1枚の画像が必要です。</translation>
    </message>
</context>
<context>
    <name>NewExperimentWindow</name>
    <message>
        <location filename="../../scan/newexperimentwindow.ui" line="+11"/>
        <source>New experiment</source>
        <translation>新しいスキャン</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Offline mode</source>
        <translation>オフラインモード</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>1. Enter person or environment name:</source>
        <translation>1. 人物名または環境名を入力してください：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter name, birthdate and gender of existing user exactly as the information appears in your account. If information is entered into &quot;Work Offline&quot; fields for a new user, a new profile will automatically be created upon next log-in.</source>
        <translation>既存ユーザーの名前、生年月日、性別は、アカウントに登録されている情報とまったく同じように入力してください。新しいユーザーの情報を「オフラインで作業」欄に入力した場合、次回のログイン時に新しいプロファイルが自動的に作成されます。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Start typing text...</source>
        <translation>テキストを入力…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Birthday</source>
        <translation>生年月日</translation>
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
        <translation>2. スキャンの種類を選択してください：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Full Scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stress Scan</source>
        <translation>ストレススキャン</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Finger Scan</source>
        <translation>1本指スキャン</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Import old</source>
        <translation>旧データをインポート</translation>
    </message>
    <message>
        <location filename="../../scan/newexperimentwindow.cpp" line="+38"/>
        <source>Enter name of the experiment or location:</source>
        <translation>スキャン名または場所を入力してください：</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Additional info</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Scan has been saved. To see the results, log into the software and click &lt;b&gt;Upload&lt;/b&gt;.</source>
        <translation>スキャンを保存しました。結果を確認するには、ソフトウェアにログインして&lt;b&gt;アップロード&lt;/b&gt;をクリックしてください。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Please stop the experiment.</source>
        <translation>スキャンを停止してください。</translation>
    </message>
</context>
<context>
    <name>OfWindow</name>
    <message>
        <source>The pictures were saved in the folder %1.</source>
        <translation>画像はフォルダー %1 に保存されました。</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.ui" line="+42"/>
        <location line="+82"/>
        <location line="+1"/>
        <source>Fingers</source>
        <translation>指</translation>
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
        <translation>画像として保存</translation>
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
        <translation>すべての画像を保存</translation>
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
        <translation>エクスポート</translation>
    </message>
    <message>
        <location filename="../../windows/comparison/ofwindow.cpp" line="-267"/>
        <location line="+1"/>
        <location line="+93"/>
        <location line="+15"/>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Image %1</source>
        <translation>画像 %1</translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+26"/>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+11"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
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
        <translation>画像を保存するフォルダーを選択してください</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>(parameters)</source>
        <translation>（パラメータ）</translation>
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
        <translation>腹部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adrenals</source>
        <translation>副腎</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Appendix</source>
        <translation>虫垂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blind gut</source>
        <translation>盲腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Cuspid)</source>
        <translation>犬歯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Left Lower Cuspid)</source>
        <translation>犬歯（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Lower Cuspid)</source>
        <translation>犬歯（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Canine (Right Upper Cuspid)</source>
        <translation>犬歯（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cardiovascular system</source>
        <translation>心血管系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (cortex)</source>
        <translation>大脳領域（皮質）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cerebral zone (vessels)</source>
        <translation>大脳領域（血管）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx</source>
        <translation>尾骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone</source>
        <translation>尾骨、小骨盤領域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coccyx, Pelvis minor zone, Prostate</source>
        <translation>尾骨、小骨盤領域、前立腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - ascending</source>
        <translation>結腸 - 上行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - descending</source>
        <translation>結腸 - 下行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - sigmoid</source>
        <translation>結腸 - S 状</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colon - transverse</source>
        <translation>結腸 - 横行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coronary vessels</source>
        <translation>冠状血管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Digestive system</source>
        <translation>消化器系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duodenum</source>
        <translation>十二指腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ears, nose, maxillary sinus</source>
        <translation>耳、鼻、上顎洞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endocrine system</source>
        <translation>内分泌系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Epiphysis</source>
        <translation>松果体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Eyes</source>
        <translation>目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Central)</source>
        <translation>第一切歯（左上中切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Left Upper Lateral)</source>
        <translation>第二切歯（左上側切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Incisor (Right Upper Central)</source>
        <translation>第一切歯（右上中切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Lower)</source>
        <translation>第一大臼歯（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Left Upper)</source>
        <translation>第一大臼歯（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Lower)</source>
        <translation>第一大臼歯（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Molar (Right Upper)</source>
        <translation>第一大臼歯（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Lower Biscupid)</source>
        <translation>第一小臼歯（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Left Upper 1st Bicuspid)</source>
        <translation>第一小臼歯（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Lower Biscupid)</source>
        <translation>第一小臼歯（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Premolar (Right Upper 1st Bicuspid)</source>
        <translation>第一小臼歯（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gallbladder</source>
        <translation>胆嚢</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Head</source>
        <translation>頭部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart</source>
        <translation>心臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypophysis</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hypothalamus</source>
        <translation>視床下部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ileum</source>
        <translation>回腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Immune system</source>
        <translation>免疫系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Central)</source>
        <translation>切歯（左下中切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Left Lower Lateral)</source>
        <translation>切歯（左下側切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incisor (Righ Lower Central)</source>
        <translation>切歯（右下中切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jaw, Teeth</source>
        <translation>顎、歯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jejunum</source>
        <translation>空腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapha</source>
        <translation>カパ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kidneys</source>
        <translation>腎臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left eye</source>
        <translation>左目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left kidney</source>
        <translation>左腎臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Liver</source>
        <translation>肝臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mammary glands (for women), Respiratory system</source>
        <translation>乳腺（女性）、呼吸器系</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mammary glands, Respiratory system</source>
        <translation>乳腺、呼吸器系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musculoskeletal system</source>
        <translation>筋骨格系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nervous system</source>
        <translation>神経系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas</source>
        <translation>膵臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pancreas, Spleen</source>
        <translation>膵臓、脾臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitta</source>
        <translation>ピッタ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pituitary gland</source>
        <translation>下垂体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate</source>
        <translation>前立腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prostate (for men)</source>
        <translation>前立腺（男性）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rectum</source>
        <translation>直腸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system</source>
        <translation>呼吸器系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (left)</source>
        <translation>呼吸器系（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Respiratory system (right)</source>
        <translation>呼吸器系（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right eye</source>
        <translation>右目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right kidney</source>
        <translation>右腎臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum</source>
        <translation>仙骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sacrum, Prostate</source>
        <translation>仙骨、前立腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Righ Lower Lateral)</source>
        <translation>第二切歯（右下側切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Incisor (Right Upper Lateral)</source>
        <translation>第二切歯（右上側切歯）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Lower)</source>
        <translation>第二大臼歯（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Left Upper)</source>
        <translation>第二大臼歯（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Lower)</source>
        <translation>第二大臼歯（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Molar (Right Upper)</source>
        <translation>第二大臼歯（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Lower Biscupid)</source>
        <translation>第二小臼歯（左下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Left Upper 2nd Bicuspid)</source>
        <translation>第二小臼歯（左上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Lower Biscupid)</source>
        <translation>第二小臼歯（右下）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Premolar (Right Upper 2nd Bicuspid)</source>
        <translation>第二小臼歯（右上）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - cervical zone</source>
        <translation>脊柱 - 頸部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - lumbar zone</source>
        <translation>脊柱 - 腰部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spine - thorax zone</source>
        <translation>脊柱 - 胸部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen</source>
        <translation>脾臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spleen, Pancreas</source>
        <translation>脾臓、膵臓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third Molar (Wisdom Tooth)</source>
        <translation>第三大臼歯（親知らず）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone</source>
        <translation>胸部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (left)</source>
        <translation>胸部（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thorax zone (right)</source>
        <translation>胸部（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Throat, larynx, trachea</source>
        <translation>喉、喉頭、気管</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyroid gland</source>
        <translation>甲状腺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urino-genital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system</source>
        <translation>泌尿生殖器系</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (left)</source>
        <translation>泌尿生殖器系（左）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Urogenital system (right)</source>
        <translation>泌尿生殖器系（右）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vata</source>
        <translation>ヴァータ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Bladder</source>
        <translation>膀胱の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Gallbladder</source>
        <translation>胆の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Large intestine</source>
        <translation>大腸の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Small intestine</source>
        <translation>小腸の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Stomach</source>
        <translation>胃の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yang of Triple warmer</source>
        <translation>三焦の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Heart</source>
        <translation>心の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Kidneys</source>
        <translation>腎の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Liver</source>
        <translation>肝の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Lungs</source>
        <translation>肺の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Pericardium</source>
        <translation>心包の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yin of Spleen</source>
        <translation>脾の陰</translation>
    </message>
</context>
<context>
    <name>OrgansParams</name>
    <message>
        <location filename="../../interpretation/meridiantexts.cpp" line="+14"/>
        <source>Yin of Heart</source>
        <translation>心の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- cardiovascular system&lt;br /&gt;- cerebral cortex&lt;br /&gt;- hypothalamus and hypophysis&lt;br /&gt;- vegetative organs&lt;br /&gt;- perspiration and sense of smell&lt;br /&gt;- highest activity 11-13 h, lowest activity 23-1 h&lt;br /&gt;&lt;!-- sep --&gt;The heart meridian rules the blood and the vessels and is the residence of the mind: it governs consciousness, memory, thinking and sleep, and shows itself in the complexion of the face and in the tongue.&lt;br /&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; palpitations, chest pain, shortness of breath, cold hands, night sweats, restless sleep, dryness of the throat.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; anxiety, excitability, lack of joy, restlessness, difficulty in expressing love and in connecting with others.&lt;br /&gt;In the balanced state the person is calm and joyful, thinks clearly, sleeps well and is open to warm relations with others.</source>
        <translation>五行：火&lt;br /&gt;支配：&lt;br /&gt;- 心血管系&lt;br /&gt;- 大脳皮質&lt;br /&gt;- 視床下部と下垂体&lt;br /&gt;- 自律器官&lt;br /&gt;- 発汗と嗅覚&lt;br /&gt;- 最も活発な時間 11～13 時、最も不活発な時間 23～1 時&lt;br /&gt;&lt;!-- sep --&gt;心経は血と血脈を主り、神（こころ）の宿る所です。意識、記憶、思考、睡眠を司り、顔色と舌に現れます。&lt;br /&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;動悸、胸痛、息切れ、手の冷え、寝汗、眠りが浅い、喉の乾燥。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;不安、興奮しやすさ、喜びの欠如、落ち着きのなさ、愛情表現や他者とのつながりの難しさ。&lt;br /&gt;バランスの取れた状態では、穏やかで喜びに満ち、明晰に考え、よく眠り、他者との温かい関係に開かれています。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Yin of Lungs</source>
        <translation>肺の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- circulation of liquids and energy&lt;br /&gt;- removal of toxins and mucus via the lungs and the skin&lt;br /&gt;- condition of the skin and hair&lt;br /&gt;- part of the parasympathetic nervous system&lt;br /&gt;- highest activity 3-5 h, lowest activity 15-17 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; cough, frequent colds, shortness of breath, dry or irritated skin, weak voice, sweating at the slightest effort.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; sadness, grief that is held on to, a feeling of emptiness, difficulty in letting go of the past.&lt;br /&gt;In the balanced state breathing is free and deep, the skin is clean and the person accepts changes and losses with composure.</source>
        <translation>五行：金&lt;br /&gt;支配：&lt;br /&gt;- 体液とエネルギーの循環&lt;br /&gt;- 肺と皮膚からの毒素と痰の排出&lt;br /&gt;- 皮膚と髪の状態&lt;br /&gt;- 副交感神経系の一部&lt;br /&gt;- 最も活発な時間 3～5 時、最も不活発な時間 15～17 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;咳、風邪をひきやすい、息切れ、乾燥肌や肌荒れ、声が弱い、少しの動作で汗をかく。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;悲しみ、手放せない悲嘆、空虚感、過去を手放すことの難しさ。&lt;br /&gt;バランスの取れた状態では、呼吸は自由で深く、肌は清らかで、変化や喪失を平静に受け入れます。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yin of Liver</source>
        <translation>肝の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- metabolism and regeneration&lt;br /&gt;- energy balance of the body&lt;br /&gt;- blood flow and storage of blood&lt;br /&gt;- tendons and ligaments&lt;br /&gt;- part of the eyes and of the subcortical brain&lt;br /&gt;- highest activity 1-3 h, lowest activity 13-15 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches, tension in the muscles and tendons, tired or dry eyes, digestive complaints, irregular cycles, waking at night.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; irritability, anger, impatience, frustration, sudden changes of mood.&lt;br /&gt;In the balanced state the person is flexible, plans and decides with ease and meets obstacles with patience.</source>
        <translation>五行：木&lt;br /&gt;支配：&lt;br /&gt;- 代謝と再生&lt;br /&gt;- 身体のエネルギーバランス&lt;br /&gt;- 血流と血の貯蔵&lt;br /&gt;- 腱と靭帯&lt;br /&gt;- 目と皮質下脳の一部&lt;br /&gt;- 最も活発な時間 1～3 時、最も不活発な時間 13～15 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;頭痛、筋肉や腱の緊張、目の疲れや乾燥、消化器の不調、不規則な周期、夜中に目が覚める。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;いらだち、怒り、せっかち、欲求不満、急な気分の変化。&lt;br /&gt;バランスの取れた状態では、柔軟で、計画や決断を容易に行い、障害に忍耐強く向き合います。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Spleen</source>
        <translation>脾の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- digestion and uptake of food&lt;br /&gt;- distribution of the energy of food&lt;br /&gt;- transport of liquids&lt;br /&gt;- blood and muscles&lt;br /&gt;- anabolic hormones&lt;br /&gt;- highest activity 9-11 h, lowest activity 21-23 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; bloating, poor appetite or craving for sweets, loose stools, heaviness of the limbs, tiredness after meals, swelling.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, brooding, overthinking, a tendency to care for others and forget oneself.&lt;br /&gt;In the balanced state digestion is good, the muscles are firm and the person thinks practically and feels centred.</source>
        <translation>五行：土&lt;br /&gt;支配：&lt;br /&gt;- 食物の消化と吸収&lt;br /&gt;- 食物のエネルギーの分配&lt;br /&gt;- 体液の運搬&lt;br /&gt;- 血と筋肉&lt;br /&gt;- 同化ホルモン&lt;br /&gt;- 最も活発な時間 9～11 時、最も不活発な時間 21～23 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;腹部膨満、食欲不振や甘いものへの欲求、軟便、手足の重さ、食後の疲れ、むくみ。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;心配、くよくよ考える、考えすぎ、他者の世話をして自分を忘れる傾向。&lt;br /&gt;バランスの取れた状態では、消化が良く、筋肉は引き締まり、現実的に考え、心身の中心が定まっていると感じます。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Kidneys</source>
        <translation>腎の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- urogenital functions&lt;br /&gt;- bones and nerve tissue&lt;br /&gt;- reproduction&lt;br /&gt;- the left meridian is linked more with the water balance, the right one more with the hormonal functions&lt;br /&gt;- highest activity 17-19 h, lowest activity 5-7 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pain in the lower back and knees, frequent urination, cold feet, ringing in the ears, early tiredness, brittle bones.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; fear, insecurity, lack of will power, a feeling of being exhausted.&lt;br /&gt;In the balanced state the person has stamina and will power, feels secure and keeps a good reserve of energy.</source>
        <translation>五行：水&lt;br /&gt;支配：&lt;br /&gt;- 泌尿生殖機能&lt;br /&gt;- 骨と神経組織&lt;br /&gt;- 生殖&lt;br /&gt;- 左の経絡は主に水分バランスと、右の経絡は主にホルモン機能と関連&lt;br /&gt;- 最も活発な時間 17～19 時、最も不活発な時間 5～7 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;腰や膝の痛み、頻尿、足の冷え、耳鳴り、疲れやすさ、骨がもろい。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;恐れ、不安定さ、意志力の不足、消耗感。&lt;br /&gt;バランスの取れた状態では、持久力と意志力があり、安心感を持ち、十分なエネルギーの予備を保っています。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Yin of Pericardium</source>
        <translation>心包の陰</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- regulation of the cardiovascular system&lt;br /&gt;- anabolic processes&lt;br /&gt;- condition of the vessels&lt;br /&gt;- highest activity 19-21 h, lowest activity 7-9 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; pressure in the chest, irregular heartbeat, fluctuating blood pressure, hot palms, poor circulation.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; vulnerability, closing oneself off from others, difficulty in trusting, emotional over-reaction.&lt;br /&gt;In the balanced state the person protects the heart without closing it and keeps healthy borders in relations.</source>
        <translation>五行：火&lt;br /&gt;支配：&lt;br /&gt;- 心血管系の調節&lt;br /&gt;- 同化過程&lt;br /&gt;- 血管の状態&lt;br /&gt;- 最も活発な時間 19～21 時、最も不活発な時間 7～9 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;胸の圧迫感、不整脈、血圧の変動、手のひらのほてり、血行不良。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;傷つきやすさ、他者に心を閉ざす、人を信頼することの難しさ、感情の過剰反応。&lt;br /&gt;バランスの取れた状態では、心を閉ざすことなく守り、人間関係において健全な境界を保ちます。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Small intestine</source>
        <translation>小腸の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- digestion in the duodenum and the small bowel&lt;br /&gt;- absorption of water&lt;br /&gt;- part of the sympathetic nervous system&lt;br /&gt;- highest activity 13-15 h, lowest activity 1-3 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; abdominal pain, poor absorption of food, tension in the neck and shoulders, hearing complaints.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; confusion, difficulty in telling the important from the unimportant, indecision.&lt;br /&gt;In the balanced state the person judges clearly, sorts impressions well and takes from food and experience what is useful.</source>
        <translation>五行：火&lt;br /&gt;支配：&lt;br /&gt;- 十二指腸と小腸での消化&lt;br /&gt;- 水分の吸収&lt;br /&gt;- 交感神経系の一部&lt;br /&gt;- 最も活発な時間 13～15 時、最も不活発な時間 1～3 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;腹痛、食物の吸収不良、首や肩の緊張、聴覚の不調。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;混乱、重要なことと重要でないことの区別の難しさ、優柔不断。&lt;br /&gt;バランスの取れた状態では、明確に判断し、印象をうまく整理し、食物や経験から有益なものを取り入れます。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Yang of Large intestine</source>
        <translation>大腸の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Metal&lt;br /&gt;Control:&lt;br /&gt;- elimination of wastes and mucus&lt;br /&gt;- a part in the work of the urogenital system&lt;br /&gt;- highest activity 5-7 h, lowest activity 17-19 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; constipation or diarrhoea, bloating, skin rashes, toothache, pain in the shoulders and arms.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; holding on to things, people and old habits, rigidity, a critical attitude.</source>
        <translation>五行：金&lt;br /&gt;支配：&lt;br /&gt;- 老廃物と痰の排出&lt;br /&gt;- 泌尿生殖器系の働きへの関与&lt;br /&gt;- 最も活発な時間 5～7 時、最も不活発な時間 17～19 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;便秘または下痢、腹部膨満、皮膚の発疹、歯痛、肩や腕の痛み。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;物や人、古い習慣への執着、頑固さ、批判的な態度。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Yang of Gallbladder</source>
        <translation>胆の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Wood&lt;br /&gt;Control:&lt;br /&gt;- functions of the gallbladder&lt;br /&gt;- part of the subcortical brain&lt;br /&gt;- highest activity 23-1 h, lowest activity 11-13 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; headaches at the temples, bitter taste in the mouth, poor digestion of fat, stiffness of the hips and sides.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; indecision, resentment, lack of courage to act.&lt;br /&gt;In the balanced state the person decides quickly and acts with courage and good judgement.</source>
        <translation>五行：木&lt;br /&gt;支配：&lt;br /&gt;- 胆嚢の機能&lt;br /&gt;- 皮質下脳の一部&lt;br /&gt;- 最も活発な時間 23～1 時、最も不活発な時間 11～13 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;こめかみの頭痛、口の苦み、脂肪の消化不良、股関節や脇腹のこわばり。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;優柔不断、恨み、行動する勇気の欠如。&lt;br /&gt;バランスの取れた状態では、素早く決断し、勇気と良い判断力をもって行動します。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Stomach</source>
        <translation>胃の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Earth&lt;br /&gt;Control:&lt;br /&gt;- functions of the stomach&lt;br /&gt;- metabolism of the connective tissue&lt;br /&gt;- highest activity 7-9 h, lowest activity 19-21 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; heartburn, nausea, belching, excessive or poor appetite, pain in the upper abdomen.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; worry, nervousness, dissatisfaction, a need for comfort from food.&lt;br /&gt;In the balanced state digestion is regular and the person feels nourished and content.</source>
        <translation>五行：土&lt;br /&gt;支配：&lt;br /&gt;- 胃の機能&lt;br /&gt;- 結合組織の代謝&lt;br /&gt;- 最も活発な時間 7～9 時、最も不活発な時間 19～21 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;胸やけ、吐き気、げっぷ、食欲過多または食欲不振、上腹部の痛み。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;心配、神経過敏、不満、食べ物で心を満たしたい欲求。&lt;br /&gt;バランスの取れた状態では、消化は規則正しく、満たされて満足していると感じます。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yang of Triple warmer</source>
        <translation>三焦の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Fire&lt;br /&gt;Control:&lt;br /&gt;- retrieval and distribution of energy&lt;br /&gt;- catabolic processes&lt;br /&gt;- the hormonal system&lt;br /&gt;- highest activity 21-23 h, lowest activity 9-11 h&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; disturbed regulation of body temperature, swelling, hormonal fluctuations, weak immunity, ear complaints.&lt;br /&gt;In the balanced state the upper, middle and lower parts of the body work together and warmth and liquids are distributed evenly.</source>
        <translation>五行：火&lt;br /&gt;支配：&lt;br /&gt;- エネルギーの回収と分配&lt;br /&gt;- 異化過程&lt;br /&gt;- ホルモン系&lt;br /&gt;- 最も活発な時間 21～23 時、最も不活発な時間 9～11 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;体温調節の乱れ、むくみ、ホルモンの変動、免疫力の低下、耳の不調。&lt;br /&gt;バランスの取れた状態では、上焦・中焦・下焦が協調して働き、熱と体液が均等に行き渡ります。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yang of Bladder</source>
        <translation>膀胱の陽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phase: Water&lt;br /&gt;Control:&lt;br /&gt;- work together with the kidneys&lt;br /&gt;- highest activity 3pm to 5pm&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;Physical Imbalances:&lt;/b&gt; frequent or painful urination, back pain along the spine, stiffness of the neck, headaches at the back of the head.&lt;br /&gt;&lt;b&gt;Emotional Imbalances:&lt;/b&gt; restlessness, jealousy, holding on to old grudges, fear of the future.&lt;br /&gt;In the balanced state the person is at ease, adapts to change and keeps a steady flow of energy through the day.</source>
        <translation>五行：水&lt;br /&gt;支配：&lt;br /&gt;- 腎臓と協調して働く&lt;br /&gt;- 最も活発な時間 15～17 時&lt;br /&gt;&lt;!-- sep --&gt;&lt;b&gt;身体的な不調：&lt;/b&gt;頻尿または排尿痛、脊柱に沿った背部痛、首のこわばり、後頭部の頭痛。&lt;br /&gt;&lt;b&gt;情緒的な不調：&lt;/b&gt;落ち着きのなさ、嫉妬、古い恨みへの執着、将来への恐れ。&lt;br /&gt;バランスの取れた状態では、ゆったりと構え、変化に適応し、一日を通して安定したエネルギーの流れを保ちます。</translation>
    </message>
</context>
<context>
    <name>PageOptionsDialog</name>
    <message>
        <location filename="../../reports/pageoptionsdialog.ui" line="+14"/>
        <source>Page setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Format</source>
        <translation>書式</translation>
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
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Margins</source>
        <translation>余白</translation>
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
        <translation>ページ番号</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show page numbers</source>
        <translation>ページ番号を表示</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <location line="-429"/>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Header and footer</source>
        <translation>ヘッダーとフッター</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+194"/>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <location line="-162"/>
        <location line="+194"/>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <location line="-184"/>
        <location line="+194"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+227"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+161"/>
        <source>Width</source>
        <translation>幅</translation>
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
        <translation>フッター</translation>
    </message>
    <message>
        <location filename="../../reports/pageoptionsdialog.cpp" line="+73"/>
        <source>Empty</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1x%2 mm (%3x%4 inches)</source>
        <translation>%1x%2 mm（%3x%4 インチ）</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>%1 inches</source>
        <translation>%1 インチ</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Select an image</source>
        <translation>画像を選択</translation>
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
        <translation>指</translation>
    </message>
    <message>
        <location line="-173"/>
        <location line="+212"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>元画像を表示</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+201"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <location line="-178"/>
        <location line="+190"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <location line="-164"/>
        <location line="+56"/>
        <location filename="../../windows/detail/parameterswindow.cpp" line="+159"/>
        <location line="+8"/>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Energy Scan Analysis</source>
        <translation>エネルギースキャン解析</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location filename="../../windows/detail/parameterswindow.cpp" line="-16"/>
        <source>(parameters)</source>
        <translation>（パラメータ）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>(energy scan analysis)</source>
        <translation>（エネルギースキャン解析）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>(fingers)</source>
        <translation>（指）</translation>
    </message>
</context>
<context>
    <name>ParamsExportDialog</name>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.ui" line="+14"/>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+69"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Teeth</source>
        <translation>歯</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enneagram</source>
        <translation>エニアグラム</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Organs and systems</source>
        <translation>臓器と系統</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
    <message>
        <location filename="../../windows/detail/paramsexportdialog.cpp" line="+0"/>
        <source>Please check at least one option</source>
        <translation>オプションを少なくとも 1 つ選択してください</translation>
    </message>
</context>
<context>
    <name>ParamsReport</name>
    <message>
        <location filename="../../reports/paramsreport.cpp" line="+80"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Doshas</source>
        <translation>ドーシャ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Organs and systems</source>
        <translation>臓器と系統</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fingers and sectors</source>
        <translation>指とセクター</translation>
    </message>
</context>
<context>
    <name>Products2Report</name>
    <message>
        <source>Recommended products</source>
        <translation>おすすめ製品</translation>
    </message>
    <message>
        <location filename="../../reports/products2report.cpp" line="+254"/>
        <source>List empty</source>
        <translation>リストが空です</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../updater/src/progressdialog.cpp" line="+31"/>
        <source>Updater</source>
        <translation>アップデーター</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.ui" line="+14"/>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+44"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&lt;b&gt;File name&lt;/b&gt;</source>
        <translation>&lt;b&gt;ファイル名&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;名前&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Sex&lt;/b&gt;</source>
        <translation>&lt;b&gt;性別&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Birthday&lt;/b&gt;</source>
        <translation>&lt;b&gt;生年月日&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;Created&lt;/b&gt;</source>
        <translation>&lt;b&gt;作成日&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;Modified&lt;/b&gt;</source>
        <translation>&lt;b&gt;更新日&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;General&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;全般&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;User info&lt;/font&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;font size=&quot;+2&quot;&gt;ユーザー情報&lt;/font&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&lt;b&gt;Add a Note&lt;/b&gt;</source>
        <translation>&lt;b&gt;メモを追加&lt;/b&gt;</translation>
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
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/propertiesdialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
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
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 requires additional free space. Please free up more disk space by deleting old or unnecessary files.

Free space %2 (%3)</source>
        <translation>%1 には追加の空き容量が必要です。古いファイルや不要なファイルを削除して、ディスクの空き容量を増やしてください。

空き容量 %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../app/windowhelpers.cpp" line="-115"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel ファイル (*.xlsx)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The table could not be written to the chosen file.</source>
        <translation>選択したファイルに表を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>No web browser could be started. The address is:</source>
        <translation>Web ブラウザーを起動できませんでした。アドレス：</translation>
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
        <translation>バイト</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <location filename="../../app/appengine.cpp" line="-225"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピュータ</translation>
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
        <translation>エラー</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../../widgets/customprintpreviewdialog.cpp" line="-70"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>長辺綴じ</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>短辺綴じ</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>両面印刷</translation>
    </message>
</context>
<context>
    <name>QuickInfoWidget</name>
    <message>
        <location filename="../../widgets/quickinfowidget.cpp" line="+19"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>RColorPicker</name>
    <message>
        <location filename="../../widgets/rcolorpicker.cpp" line="+17"/>
        <source>Select...</source>
        <translation>選択...</translation>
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
        <translation>その他...</translation>
    </message>
</context>
<context>
    <name>RemoteDeviceTuner</name>
    <message>
        <location filename="../../calibration/remotedevicetuner.cpp" line="+74"/>
        <source>Device connected</source>
        <translation>デバイスが接続されました</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Device disconnected</source>
        <translation>デバイスが切断されました</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connecting to host</source>
        <translation>ホストに接続中</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remote connection established</source>
        <translation>リモート接続が確立されました</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remote connection closed</source>
        <translation>リモート接続が閉じられました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connection error: %1</source>
        <translation>接続エラー：%1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Read bytes... %1</source>
        <translation>バイトを読み込み中… %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Write bytes... %1</source>
        <translation>バイトを書き込み中… %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Set image process parameters...</source>
        <translation>画像処理パラメータを設定中…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image process parameters refused</source>
        <translation>画像処理パラメータが拒否されました</translation>
    </message>
    <message>
        <source>The tuning relay cannot be reached. The program keeps trying, less and less often.</source>
        <translation>調整用の中継サーバーに接続できません。プログラムは間隔を空けながら再試行を続けます。</translation>
    </message>
</context>
<context>
    <name>Report names</name>
    <message>
        <location filename="../../reports/energyfullreport.cpp" line="-76"/>
        <source>energy_full.html</source>
        <translation>energy_full_jp.html</translation>
    </message>
    <message>
        <location filename="../../reports/energycomparereport.cpp" line="+18"/>
        <source>energy_compare.html</source>
        <translation>energy_compare_jp.html</translation>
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
        <translation>画像の幅</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image height</source>
        <translation>画像の高さ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Keep ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Resize image</source>
        <translation>画像のサイズ変更</translation>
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
        <translation>サービスが混み合っています。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <location filename="../../scan/scanner.cpp" line="+44"/>
        <source>Every 1 second</source>
        <translation>毎秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 2 seconds</source>
        <translation>2秒ごと</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 3 seconds</source>
        <translation>3秒ごと</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 4 seconds</source>
        <translation>4秒ごと</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 5 seconds</source>
        <translation>5秒ごと</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 10 seconds</source>
        <translation>10秒ごと</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 20 seconds</source>
        <translation>20秒ごと</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 30 seconds</source>
        <translation>30秒ごと</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every 60 seconds</source>
        <translation>60秒ごと</translation>
    </message>
    <message>
        <location line="+425"/>
        <source>Can&apos;t create experiment on server, please contact administrator.</source>
        <translation>サーバー上にスキャンを作成できません。管理者にお問い合わせください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン名またはパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>Error connect to server.
Please check internet connection.</source>
        <translation>サーバーへの接続エラー。
インターネット接続を確認してください。</translation>
    </message>
    <message>
        <location line="+356"/>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Dynamic</source>
        <translation>ダイナミック</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>The finger picture could not be saved on this computer. Please free some disk space and scan the finger again.</source>
        <translation>このコンピューターに指の画像を保存できませんでした。ディスクの空き容量を確保してから、もう一度指をスキャンしてください。</translation>
    </message>
    <message>
        <source>The video of this scan could not be written and is not kept.</source>
        <translation>このスキャンの動画を書き込めなかったため、保存されません。</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <location filename="../../calibration/selectdevicedialog.ui" line="+14"/>
        <source>Select device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select from list:</source>
        <translation>リストから選択：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Device type</source>
        <translation>デバイスタイプ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Device name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location filename="../../calibration/selectdevicedialog.cpp" line="+53"/>
        <location line="+34"/>
        <source>Selected device:
%1 (%2)</source>
        <translation>選択したデバイス：
%1 (%2)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Please select suitable device</source>
        <translation>適切なデバイスを選択してください</translation>
    </message>
</context>
<context>
    <name>SelectDirDialog</name>
    <message>
        <location filename="../../app/selectdirdialog.cpp" line="+50"/>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Enter folder name</source>
        <translation>フォルダー名を入力してください</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Please select valid directory</source>
        <translation>有効なフォルダーを選択してください</translation>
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
        <translation>テーマ</translation>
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
        <translation>ライト</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Large toolbar icons</source>
        <translation>大きいツールバーアイコン</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+24"/>
        <source>Chakras</source>
        <translation>チャクラ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nervous centers</source>
        <translation>神経中枢</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Colored view</source>
        <translation>カラー表示</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Simple view</source>
        <translation>シンプル表示</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Plots</source>
        <translation>プロット</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Plot parameters</source>
        <translation>プロットのパラメータ</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Font size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Graduation</source>
        <translation>目盛り</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Precission</source>
        <translation>精度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Show seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show points</source>
        <translation>点を表示</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Main tabs</source>
        <translation>メインタブ</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Compare tabs</source>
        <translation>比較タブ</translation>
    </message>
    <message>
        <location filename="../../mainwindow/settingsdialog.cpp" line="+23"/>
        <source>Labels color</source>
        <translation>ラベルの色</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selected color</source>
        <translation>選択時の色</translation>
    </message>
</context>
<context>
    <name>ShareButton</name>
    <message>
        <location filename="../../cloud/sharebutton.cpp" line="+37"/>
        <source>Share picture</source>
        <translation>画像を共有</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
</context>
<context>
    <name>ShareHelper</name>
    <message>
        <location filename="../../cloud/sharehelper.cpp" line="+79"/>
        <source>Please enter email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter recipient email address.</source>
        <translation>受信者のメールアドレスを入力してください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid email address.</source>
        <translation>メールアドレスが無効です。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error sharing.</source>
        <translation>共有中にエラーが発生しました。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Message sent.</source>
        <translation>メッセージを送信しました。</translation>
    </message>
</context>
<context>
    <name>ShareLinkDialog</name>
    <message>
        <location filename="../../cloud/sharelinkdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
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
        <translation>情報</translation>
    </message>
    <message>
        <location filename="../../windows/detail/singleexperimentwindow.cpp" line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>SmallTextEditorWidget</name>
    <message>
        <location filename="../../widgets/smalltexteditorwidget.ui" line="+14"/>
        <source>Small Editor Form</source>
        <translation>簡易エディターフォーム</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Align right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select font</source>
        <translation>フォントを選択</translation>
    </message>
</context>
<context>
    <name>SphereDialog</name>
    <message>
        <location filename="../../windows/viewer/spheredialog.ui" line="+14"/>
        <source>Lifestyle</source>
        <translation>ライフスタイル</translation>
    </message>
</context>
<context>
    <name>TZReport</name>
    <message>
        <location filename="../../reports/tzreport.cpp" line="+30"/>
        <source>List empty</source>
        <translation>リストが空です</translation>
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
        <translation>生年月日</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Date range:</source>
        <translation>期間：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parameter</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+60"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Stress</source>
        <translation>ストレス</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Autoscale</source>
        <translation>自動スケール</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Biorhythms</source>
        <translation>バイオリズム</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Physical cycle</source>
        <translation>身体リズム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emotional cycle</source>
        <translation>感情リズム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual cycle</source>
        <translation>知性リズム</translation>
    </message>
</context>
<context>
    <name>TuneDeviceDialog</name>
    <message>
        <location filename="../../calibration/tunedevicedialog.cpp" line="+19"/>
        <source>Tune device</source>
        <translation>デバイスの調整</translation>
    </message>
</context>
<context>
    <name>UploadModel</name>
    <message>
        <location filename="../../cloud/items/uploadmodel.cpp" line="+32"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Not uploaded</source>
        <translation>未アップロード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uploading...</source>
        <translation>アップロード中…</translation>
    </message>
</context>
<context>
    <name>UploadTableWidget</name>
    <message>
        <location filename="../../cloud/uploadtablewidget.cpp" line="+90"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>UploadWidget</name>
    <message>
        <location filename="../../cloud/uploadwidget.ui" line="+14"/>
        <source>Offline experiments</source>
        <translation>オフラインスキャン</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <location filename="../../cloud/uploadwidget.cpp" line="+122"/>
        <source>Error connect to server. Please check internet connection.</source>
        <translation>サーバーへの接続エラー。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Error saving file %1</source>
        <translation>ファイル %1 の保存中にエラーが発生しました</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete experiment?</source>
        <translation>スキャンを削除しますか？</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error loading file %1</source>
        <translation>ファイル %1 の読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invalid login or password. Please try again.</source>
        <translation>ログイン名またはパスワードが無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Incorrect password, please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Experiment data was wrong and can not be calculated.</source>
        <translation>スキャンデータが正しくないため、計算できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Access denied.</source>
        <translation>アクセスが拒否されました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please check internet connection.</source>
        <translation>インターネット接続を確認してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pictures of %1 could not be stored on this computer. Please free some disk space and try again.</source>
        <translation>%1 の画像をこのコンピューターに保存できませんでした。ディスクの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>User option names</name>
    <message>
        <location filename="../../cloud/userdata.cpp" line="+22"/>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energy Scan Analysis</source>
        <translation>エネルギースキャン解析</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertebrae</source>
        <translation>椎骨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full scan</source>
        <translation>フルスキャン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stress test</source>
        <translation>ストレステスト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One finger</source>
        <translation>1本指</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Environment</source>
        <translation>環境</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dynamic</source>
        <translation>ダイナミック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>VDFDocumentModel</name>
    <message>
        <location filename="../../document/vdfdocumentmodel.cpp" line="+17"/>
        <location line="+80"/>
        <source>Parameter</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+82"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>VertebrasWidget</name>
    <message>
        <location filename="../../pictures/vertebraswidget.cpp" line="+25"/>
        <source>Overall</source>
        <translation>全体</translation>
    </message>
</context>
<context>
    <name>VideoListWindow</name>
    <message>
        <location filename="../../scan/videolistwindow.ui" line="+9"/>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export frames</source>
        <translation>フレームをエクスポート</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../scan/videolistwindow.cpp" line="+59"/>
        <source>Please wait while exporting frames</source>
        <translation>フレームをエクスポートしています。お待ちください</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+22"/>
        <source>Select a directory to save the video</source>
        <translation>動画を保存するフォルダーを選択してください</translation>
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
        <translation>次の動画を %1 に保存できませんでした：
%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error exporting frames for file &quot;%1&quot;</source>
        <translation>ファイル「%1」のフレームのエクスポート中にエラーが発生しました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete file?</source>
        <translation>ファイルを削除しますか？</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total number of files: &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</source>
        <translation>ファイルの総数：&lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Free space: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>空き容量：&lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ViewExpWidget</name>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.ui" line="+83"/>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="+306"/>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/viewexpwidget.cpp" line="-137"/>
        <location line="+11"/>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 files (*.vdf);;All Files (*)</source>
        <translation>%1 ファイル (*.vdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>ViewFingerWindow</name>
    <message>
        <location filename="../../windows/detail/viewfingerwindow.ui" line="+14"/>
        <source>View finger</source>
        <translation>指を表示</translation>
    </message>
    <message>
        <location line="+109"/>
        <location line="+3"/>
        <source>Copy to clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Save as picture</source>
        <translation>画像として保存</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+3"/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location line="+59"/>
        <location line="+1116"/>
        <location line="+3"/>
        <source>Show original image</source>
        <translation>元画像を表示</translation>
    </message>
    <message>
        <location line="-1097"/>
        <location line="+1111"/>
        <location line="+3"/>
        <source>Energy palette</source>
        <translation>エネルギーパレット</translation>
    </message>
    <message>
        <location line="-1092"/>
        <location line="+1106"/>
        <location line="+3"/>
        <source>Contrast palette</source>
        <translation>コントラストパレット</translation>
    </message>
    <message>
        <location line="-1078"/>
        <location line="+3"/>
        <source>Show sectors</source>
        <translation>セクターを表示</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+3"/>
        <source>Show contours</source>
        <translation>輪郭を表示</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Parameters</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ellipse dimensions</source>
        <translation>楕円の寸法</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner circle radius</source>
        <translation>内円の半径</translation>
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
        <translation>エネルギー (C)、×10&lt;sup&gt;-2&lt;/sup&gt; ジュール</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Average glow intensity</source>
        <translation>平均発光強度</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise</source>
        <translation>内部ノイズ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner noise, %</source>
        <translation>内部ノイズ、%</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour length</source>
        <translation>内側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Inner contour radius</source>
        <translation>内側輪郭の半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour length</source>
        <translation>外側輪郭の長さ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Outer contour radius</source>
        <translation>外側輪郭の半径</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Entropy coefficient</source>
        <translation>エントロピー係数</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Form coefficient</source>
        <translation>形状係数</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Spectrum parameters</source>
        <translation>スペクトルパラメータ</translation>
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
        <translation>ピーク強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Spectrum width:</source>
        <translation>スペクトル幅：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Histogram position</source>
        <translation>ヒストグラム位置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intensity:</source>
        <translation>強度：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pixel count:</source>
        <translation>ピクセル数：</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location line="+49"/>
        <location line="+264"/>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <location line="-244"/>
        <source>Chip ID</source>
        <translation>チップ ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Discharge energy</source>
        <translation>放電エネルギー</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Frequency</source>
        <translation>周波数</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Power level</source>
        <translation>出力レベル</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Advance</source>
        <translation>先行</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+3"/>
        <source>Main</source>
        <translation>全般</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Isoline</source>
        <translation>等値線</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Device information</source>
        <translation>デバイス情報</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>All sectors</source>
        <translation>全セクター</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Whole image</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+102"/>
        <location line="+1"/>
        <source>No</source>
        <translation>なし</translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+12"/>
        <source>Save finger picture</source>
        <translation>指の画像を保存</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>PNG files (*.png)</source>
        <translation>PNG ファイル (*.png)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>&lt;b&gt;Area&lt;/b&gt; - Amount of light quanta generated by the subject in computer units - pixels.</source>
        <translation>&lt;b&gt;面積&lt;/b&gt; - 被験者が発生させた光量子の量（コンピューター単位：ピクセル）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Area (C)&lt;/b&gt; - ratio of Area or Tessagram glow to the Area of glow of calibration cylinder (for sector or whole image).</source>
        <translation>&lt;b&gt;面積 (C)&lt;/b&gt; - テッサグラムの発光面積とキャリブレーションシリンダーの発光面積の比（セクターまたは画像全体）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Normalized area &lt;/b&gt;- the ratio of Tessagram area to the area of the inner oval.</source>
        <translation>&lt;b&gt;正規化面積 &lt;/b&gt;- テッサグラムの面積と内側楕円の面積の比。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Intensity&lt;/b&gt; - Averaged Energy of light emission in computer units.</source>
        <translation>&lt;b&gt;強度&lt;/b&gt; - 光放射の平均エネルギー（コンピューター単位）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Inner noise&lt;/b&gt; - Amount of light in the inner contour of the Tessagram – characteristic of the organism activity.</source>
        <translation>&lt;b&gt;内部ノイズ&lt;/b&gt; - テッサグラムの内側輪郭内の光量。生体の活動性の特性を示します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;Energy&lt;/b&gt; - Energy of light in 10&lt;sup&gt;-2&lt;/sup&gt; Joules.</source>
        <translation>&lt;b&gt;エネルギー&lt;/b&gt; - 光のエネルギー（10&lt;sup&gt;-2&lt;/sup&gt; ジュール）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;Energy (C)&lt;/b&gt; - energy corrected to sectors angular size.</source>
        <translation>&lt;b&gt;エネルギー (C)&lt;/b&gt; - セクターの角度の大きさで補正したエネルギー。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;b&gt;EC (Entropy coefficient)&lt;/b&gt; - the ratio of Tessagram external contour to the internal contour.</source>
        <translation>&lt;b&gt;EC（エントロピー係数）&lt;/b&gt; - テッサグラムの外側輪郭と内側輪郭の比。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;FC (Form Coefficient)&lt;/b&gt; - is calculated according to the formula: FC = aL&lt;sup&gt;2&lt;/sup&gt;/S, where L is the length of the Tessagram external contour and S is the Tessagram area.</source>
        <translation>&lt;b&gt;FC（形状係数）&lt;/b&gt; - 次の式で算出されます：FC = aL&lt;sup&gt;2&lt;/sup&gt;/S（L はテッサグラムの外側輪郭の長さ、S はテッサグラムの面積）。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Norms of the calculated parameters for sector or whole image.</source>
        <translation>セクターまたは画像全体について算出したパラメータの基準値。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Energy (C)</source>
        <translation>エネルギー (C)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Very low</source>
        <translation>非常に低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>低い</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hightened</source>
        <translation>亢進</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>高い</translation>
    </message>
</context>
<context>
    <name>ViewLogsWindow</name>
    <message>
        <location filename="../../mainwindow/viewlogswindow.ui" line="+9"/>
        <source>View logs</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Type to search...</source>
        <translation>検索…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search forward</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Search backwards</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Case sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole words</source>
        <translation>単語単位</translation>
    </message>
    <message>
        <location line="+24"/>
        <location filename="../../mainwindow/viewlogswindow.cpp" line="+52"/>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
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
        <translation>人物を追加</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name</source>
        <translation>名前</translation>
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
        <translation>生年月日</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add a Note</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <location filename="../../cards/cardeditdialog.cpp" line="+40"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit Person</source>
        <translation>人物を編集</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>cardLabelsDialog</name>
    <message>
        <location filename="../../cards/cardlabelsdialog.ui" line="+9"/>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../cards/cardlabelsdialog.cpp" line="+72"/>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete label ?</source>
        <translation>ラベルを削除しますか？</translation>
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
        <translation>ジュール</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../windows/viewer/energywindow.cpp" line="-2032"/>
        <location line="+21"/>
        <location line="+1074"/>
        <location filename="../../reports/reportcellformats.cpp" line="+56"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location filename="../../windows/viewer/energywindow.cpp" line="-1096"/>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
</context>
<context>
    <name>editCardLabelDialog</name>
    <message>
        <location filename="../../cards/editcardlabeldialog.ui" line="+9"/>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+48"/>
        <source>Edit label</source>
        <translation>ラベルの編集</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <location filename="../../cards/editcardlabeldialog.cpp" line="+0"/>
        <source>Please enter name</source>
        <translation>名前を入力してください</translation>
    </message>
</context>
<context>
    <name>fingercheck</name>
    <message>
        <location filename="../../glow/fingerpositioncheck.cpp" line="+78"/>
        <source>Please check the vertical position of the blue line of %1 finger(s).</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>次の指の青い線が垂直になっているか確認してください：%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Part of the finger glow is cut! Please move the %1 finger(s) closer to the center of the image frame.</source>
        <extracomment>%1 is a list of finger names, such as &quot;right thumb, left fore&quot;, joined with the list separator. Translate the whole sentence around the list, for example &quot;... of the following fingers: %1.&quot;</extracomment>
        <translation>指の発光の一部が切れています！次の指を画像フレームの中心に近づけてください：%1</translation>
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
        <translation>両方の指が正しく置かれているか確認してください。画像のサイズの差が大きすぎます。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please verify that %1 and %2 fingers are pressed with equal force and in correct position - sizes of the images are too different.</source>
        <extracomment>%1 and %2 are finger names, such as &quot;Right thumb&quot; and &quot;Left thumb&quot;.</extracomment>
        <translation>%1と%2が同じ力で正しい位置に押し当てられているか確認してください。画像のサイズの差が大きすぎます。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>電極上の左右の手の指の圧力と位置を確認してください。親指の内接楕円のサイズは他の指より小さくてはいけません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>電極上の左手の指の圧力と位置を確認してください。親指の内接楕円のサイズは他の指より小さくてはいけません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the thumb should not be smaller than of the other fingers.</source>
        <translation>電極上の右手の指の圧力と位置を確認してください。親指の内接楕円のサイズは他の指より小さくてはいけません。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Please check the pressure and correct positioning of the left and right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>電極上の左右の手の人差し指、中指、薬指の圧力と位置を確認してください。内接楕円のサイズはほぼ同じである必要があります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>電極上の左手の人差し指、中指、薬指の圧力と位置を確認してください。内接楕円のサイズはほぼ同じである必要があります。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fore, middle and ring fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.</source>
        <translation>電極上の右手の人差し指、中指、薬指の圧力と位置を確認してください。内接楕円のサイズはほぼ同じである必要があります。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please check the pressure and correct positioning of the left and right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>電極上の左右の手の指の圧力と位置を確認してください。小指の内接楕円のサイズは他の指より大きくてはいけません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the left fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>電極上の左手の指の圧力と位置を確認してください。小指の内接楕円のサイズは他の指より大きくてはいけません。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please check the pressure and correct positioning of the right fingers on the electrode. Inscribed ellipse size of the little finger should not be bigger than of the other fingers.</source>
        <translation>電極上の右手の指の圧力と位置を確認してください。小指の内接楕円のサイズは他の指より大きくてはいけません。</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>アドレス：</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類：</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>親ディレクトリ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新しいフォルダの作成</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>隠しファイルの表示(&amp;H)</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイコンピュータ</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
</TS>
